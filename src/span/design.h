// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numeric/currency.h"

// The typed span core: a design as values, the results of each step, and the
// steps as pure functions (chain.h). The calculation form's buttons are thin
// adapters over it (span.h); a sweep over many designs builds a Design once and
// changes the values it varies.
namespace span {

using numeric::Currency;

enum class Track { Straight, Curve };
enum class Suspension { Compensated, SemiCompensated };
enum class WindCoefficient { One, BelowOne };  // "=1" or "<1"

// Every input of the four steps, by its domain name.
struct Design {
    // Wind
    Currency windSpeed;  // V, m/s
    WindCoefficient windCoefficient = WindCoefficient::One;
    Currency allowedDeflection;  // bk доп, m
    // Contact wires
    Currency contactHeight;   // dk, height of the section, mm
    Currency contactWidth;    // width of the section, mm
    Currency contactWeight;   // gk, kgf/m
    Currency contactTension;  // K1, kgf
    Currency wires;           // n
    // Messenger
    Suspension suspension = Suspension::Compensated;
    Currency messengerDiameter;  // dн, mm
    Currency messengerWeight;    // gн, kgf/m
    Currency messengerTension;   // T (To when semi-compensated), kgf
    Currency tensionInWind;      // Tв, kgf
    // Track and supports
    Track track = Track::Straight;
    Currency radius;               // R, m
    Currency zigzag1;              // a1, m
    Currency zigzag2;              // a2, m, signed
    Currency structuralHeight;     // ho, m
    Currency insulatorHeight;      // hиз, m
    Currency contactDeflection;    // γк, m
    Currency messengerDeflection;  // γн, m
    Currency dragContact;          // Cx of the contact wire
    Currency dragMessenger;        // Cx of the messenger
    // The check by the vertical clearance
    Currency iceWall;          // bг, mm
    Currency dropperDistance;  // c, m
    Currency allowedRise;      // h1доп, m
};

// "вычислить" of the preliminary calculation.
struct PreliminaryResults {
    Currency contactLoad;    // pk, kgf/m
    Currency spanWithout;    // l, m
    Currency weightLoad;     // g, kgf/m
    Currency meanHeight;     // eср, m
    Currency messengerLoad;  // pн, kgf/m
};

// "вычислить" with the messenger's influence.
struct WithMessengerResults {
    Currency resultingLoad;   // qн, kgf/m
    Currency equivalentLoad;  // pe, kgf/m
    Currency spanWith;        // Tarvik, m
};

// "вычислить" of the ice loads.
struct IceResults {
    Currency messengerIce;  // gн, kgf/m
    Currency contactIce;    // gk, kgf/m
    Currency totalIce;      // g, kgf/m
    Currency a;             // коэф A
    Currency b;             // коэф B
};

// Everything the four steps give for one design.
struct ChainResults {
    PreliminaryResults preliminary;
    WithMessengerResults withMessenger;
    IceResults ice;
    Currency clearanceSpan;  // Tarvik пр, m
    // The smaller span: the clearance span unless the span with the messenger is smaller.
    Currency recommended;
};

}  // namespace span
