#pragma once

bool IsWinFaxInstalled();
