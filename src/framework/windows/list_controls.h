#pragma once

#include <windows.h>

#include <string>

// The messages in which a list box and a combo box differ.
struct ListMessages {
  UINT add, clear, count, get_selection, set_selection, get_length, get_text, get_data, set_data, find;
};

// A borrowed list box or combo box. An index of -1 means no entry.
class ListControl {
 public:
  HWND hwnd() const { return window_; }

  int AddString(const std::string& text) { return Send(messages_.add, 0, text.c_str()); }
  void ResetContent() { Send(messages_.clear); }
  int GetCount() const { return Send(messages_.count); }
  int GetCurSel() const { return Send(messages_.get_selection); }
  void SetCurSel(int index) { Send(messages_.set_selection, index); }
  int FindStringExact(const std::string& text) const { return Send(messages_.find, -1, text.c_str()); }
  LPARAM GetItemData(int index) const { return SendMessage(window_, messages_.get_data, index, 0); }
  void SetItemData(int index, LPARAM data) { SendMessage(window_, messages_.set_data, index, data); }

  // Empty when there is no such entry.
  std::string GetText(int index) const {
    const int length = Send(messages_.get_length, index);
    if (length <= 0) return {};
    std::string text(length, '\0');
    Send(messages_.get_text, index, text.data());
    return text.c_str();
  }

 protected:
  ListControl(HWND window, const ListMessages& messages) : window_(window), messages_(messages) {}

 private:
  int Send(UINT message, int index = 0, const char* text = nullptr) const {
    return static_cast<int>(SendMessage(window_, message, index, reinterpret_cast<LPARAM>(text)));
  }

  HWND window_;
  const ListMessages& messages_;
};

// A borrowed list box.
class CListBox : public ListControl {
 public:
  explicit CListBox(HWND window) : ListControl(window, kMessages) {}

 private:
  static constexpr ListMessages kMessages{LB_ADDSTRING,   LB_RESETCONTENT,   LB_GETCOUNT, LB_GETCURSEL,
                                          LB_SETCURSEL,   LB_GETTEXTLEN,     LB_GETTEXT,  LB_GETITEMDATA,
                                          LB_SETITEMDATA, LB_FINDSTRINGEXACT};
};

// A borrowed combo box, whose list is reached through the combo box's own messages.
class CComboBox : public ListControl {
 public:
  explicit CComboBox(HWND window) : ListControl(window, kMessages) {}

 private:
  static constexpr ListMessages kMessages{CB_ADDSTRING,   CB_RESETCONTENT,   CB_GETCOUNT,  CB_GETCURSEL,
                                          CB_SETCURSEL,   CB_GETLBTEXTLEN,   CB_GETLBTEXT, CB_GETITEMDATA,
                                          CB_SETITEMDATA, CB_FINDSTRINGEXACT};
};
