/*
 * Words the message for a failure: conversion failures name the field concerned, others keep their
 * own text.
 */
#include "design/field_messages.h"

#include "fields/captions.h"

namespace design {

std::string failureMessage(const numeric::Failure& failure, const fields::Reader& form) {
    if (failure.kind() != numeric::FailureKind::Conversion) return failure.message();
    return fields::noNumberMessage(failure.subject(), failure.text(), form);
}

}  // namespace design
