#include "framework/base/intrusive_list.h"

QLELEMENT::QLELEMENT() = default;
QLELEMENT::QLELEMENT(const QLELEMENT& other) = default;
QLELEMENT& QLELEMENT::operator=(const QLELEMENT& other) = default;
QLELEMENT::~QLELEMENT() = default;

QLLIST::QLLIST() = default;
QLLIST& QLLIST::operator=(const QLLIST& other) = default;
QLLIST::~QLLIST() { DeleteListElements(*this); }

void QLLIST::Append(QLELEMENT* element) { Insert(element, nullptr); }

void QLLIST::Prepend(QLELEMENT* element) { Insert(element, head_); }

void QLLIST::Insert(QLELEMENT* element, QLELEMENT* before) {
  if (!element) return;
  element->next = before;
  element->prev = before ? before->prev : tail_;
  (element->prev ? element->prev->next : head_) = element;
  (before ? before->prev : tail_) = element;
  ++count_;
}

void QLLIST::Remove(QLELEMENT* element) {
  if (!element) return;
  (element->prev ? element->prev->next : head_) = element->next;
  (element->next ? element->next->prev : tail_) = element->prev;
  --count_;
}

int QLLIST::Search(QLELEMENT* element) {
  for (QLELEMENT* candidate = head_; candidate; candidate = candidate->next) {
    if (candidate == element) return 1;
  }
  return 0;
}

QLELEMENT* QLLIST::First() const { return head_; }

QLELEMENT* QLLIST::Last() { return tail_; }

short QLLIST::Count() { return static_cast<short>(count_); }

void DeleteListElements(QLLIST& list) {
  while (QLELEMENT* element = list.First()) {
    list.Remove(element);
    delete element;
  }
}
