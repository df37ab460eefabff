/*
 * Holds the pointer through which the rest of the program reaches its services, and the two folder
 * strings shared by the whole process.
 */
#include "model/system/application_services.h"

namespace {

ApplicationServices* the_services = nullptr;

}  // namespace

ApplicationServices::ApplicationServices() { the_services = this; }

ApplicationServices::~ApplicationServices() {
  // A newer instance may have registered since; its pointer must stay.
  if (the_services == this) the_services = nullptr;
}

ApplicationServices* GetApplicationServices() { return the_services; }

bool IsStandAloneApplication() { return !the_services || the_services->IsStandAloneApplication(); }

std::string& GetFormsFolder() {
  static std::string folder;
  return folder;
}

std::string& GetDataFolder() {
  static std::string folder;
  return folder;
}
