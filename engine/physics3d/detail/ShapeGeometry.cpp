/*
 * Turns colliders into world-space shapes and answers overlap, contact and ray questions about
 * them. FromCollider builds a sphere, box or capsule with its bounding box; Contact then picks a
 * routine by the pair of types and reports a normal from b towards a, a point on b's surface and a
 * separation that is negative on overlap. Spheres and capsules share one path against each other,
 * since a sphere is stored as a segment with equal ends. A box against a round shape is computed
 * swapped and turned round by Flip. Raycast expects a unit direction and treats a start inside the
 * shape as a miss.
 */
#include "engine/physics3d/detail/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine::physics3d {
namespace {

constexpr float kTiny = 1e-6f;

Vector3 Axis(int i) {
    return i == 0 ? Vector3{1, 0, 0} : (i == 1 ? Vector3{0, 1, 0} : Vector3{0, 0, 1});
}
float Comp(Vector3 v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}
void SetComp(Vector3& v, int i, float value) {
    (i == 0 ? v.x : (i == 1 ? v.y : v.z)) = value;
}
Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
Vector3 Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vector3 Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
float SignOrZero(float v) {
    return v > kTiny ? 1.0f : (v < -kTiny ? -1.0f : 0.0f);
}

Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    if (len2 < kTiny * kTiny) return a;
    float t = Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
    return a + ab * t;
}

// Closest points between segments p1-q1 and p2-q2.
void ClosestSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& c1, Vector3& c2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = d1.sqrMagnitude(), e = d2.sqrMagnitude(), f = Vector3::Dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= kTiny && e <= kTiny) {
        c1 = p1;
        c2 = p2;
        return;
    }
    if (a <= kTiny) {
        t = Mathf::Clamp01(f / e);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e <= kTiny) {
            s = Mathf::Clamp01(-c / a);
        } else {
            float b = Vector3::Dot(d1, d2);
            float denom = a * e - b * b;
            // The best s for the two endless lines, clamped to the first segment. Parallel lines
            // have no single answer, so s = 0 is taken and t follows from it.
            s = denom > kTiny ? Mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            // Once t is clamped, s has to be found again for that end. With p1 = (0,0,0), q1 =
            // (2,0,0), p2 = (1,1,0), q2 = (1,3,0), t comes out as -0.5, becomes 0, and s = 0.5
            // gives the points (1,0,0) and (1,1,0).
            if (t < 0.0f) {
                t = 0.0f;
                s = Mathf::Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Mathf::Clamp01((b - c) / a);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

Vector3 ToLocal(const ShapeGeometry& box, Vector3 p) {
    return Quaternion::Inverse(box.rotation) * (p - box.center);
}
Vector3 ToWorldDir(const ShapeGeometry& box, Vector3 v) {
    return box.rotation * v;
}
Vector3 ToWorld(const ShapeGeometry& box, Vector3 p) {
    return box.center + box.rotation * p;
}
Vector3 ClampToBox(Vector3 local, Vector3 e) {
    return {Mathf::Clamp(local.x, -e.x, e.x), Mathf::Clamp(local.y, -e.y, e.y),
            Mathf::Clamp(local.z, -e.z, e.z)};
}

ShapeContact SphereSphere(Vector3 ca, float ra, Vector3 cb, float rb, Vector3 fallbackNormal) {
    ShapeContact c;
    Vector3 d = ca - cb;
    float dist = d.magnitude();
    // Coinciding centres give no direction, so the caller's normal is used. Radii 0.5 and 1 at
    // distance 1.2 give a separation of -0.3.
    c.normal = dist > kTiny ? d / dist : fallbackNormal;
    c.separation = dist - ra - rb;
    c.point = cb + c.normal * rb;
    return c;
}

// Sphere a against box b.
ShapeContact SphereBox(Vector3 ca, float ra, const ShapeGeometry& b) {
    ShapeContact c;
    Vector3 local = ToLocal(b, ca);
    Vector3 q = ClampToBox(local, b.halfExtents);
    Vector3 d = local - q;
    float dist = d.magnitude();
    // Clamping leaves a point inside the box where it is, so a distance of zero means the centre
    // is inside.
    if (dist > kTiny) {
        c.normal = ToWorldDir(b, d / dist);
        c.separation = dist - ra;
        c.point = ToWorld(b, q);
        return c;
    }
    // Centre inside the box: leave through the nearest face.
    int best = 0;
    float bestDepth = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        float depth = Comp(b.halfExtents, i) - std::fabs(Comp(local, i));
        if (depth < bestDepth) {
            bestDepth = depth;
            best = i;
        }
    }
    float s = Comp(local, best) >= 0.0f ? 1.0f : -1.0f;
    c.normal = ToWorldDir(b, Axis(best) * s);
    // The centre has to reach the face and then clear it by the radius: with half extent 1, centre
    // at 0.7 and radius 0.5 the separation is -0.8, which takes the centre to 1.5.
    c.separation = -bestDepth - ra;
    Vector3 onFace = local;
    SetComp(onFace, best, s * Comp(b.halfExtents, best));
    c.point = ToWorld(b, onFace);
    return c;
}

// Capsule a against box b.
ShapeContact CapsuleBox(const ShapeGeometry& a, const ShapeGeometry& b) {
    Vector3 l0 = ToLocal(b, a.p0), l1 = ToLocal(b, a.p1);
    Vector3 e = b.halfExtents;
    auto dist2 = [&](float t) {
        Vector3 p = l0 + (l1 - l0) * t;
        return (p - ClampToBox(p, e)).sqrMagnitude();
    };
    // The squared distance to a convex set is convex along the segment: a ternary search finds its minimum.
    float lo = 0.0f, hi = 1.0f;
    // Each round keeps two thirds of the range, so 40 rounds narrow it to about 1e-7.
    for (int i = 0; i < 40; ++i) {
        float m1 = lo + (hi - lo) / 3.0f, m2 = hi - (hi - lo) / 3.0f;
        if (dist2(m1) <= dist2(m2)) {
            hi = m2;
        } else {
            lo = m1;
        }
    }
    float t = (lo + hi) * 0.5f;
    // The search closes in on the ends without landing on them, so both are tried; the start wins
    // a tie.
    if (dist2(0.0f) <= dist2(t)) t = 0.0f;
    if (dist2(1.0f) < dist2(t)) t = 1.0f;
    if (dist2(t) > kTiny * kTiny) {
        Vector3 p = a.p0 + (a.p1 - a.p0) * t;
        return SphereBox(p, a.radius, b);
    }
    // The core segment reaches into the box: push out along the box face that needs the least travel.
    ShapeContact c;
    float bestSep = -std::numeric_limits<float>::infinity();
    int bestAxis = 1;
    float bestSign = 1.0f;
    for (int i = 0; i < 3; ++i) {
        float mn = std::min(Comp(l0, i), Comp(l1, i)), mx = std::max(Comp(l0, i), Comp(l1, i));
        // Gap between the capsule's near end on this axis and the face; the greatest of the six is
        // the shortest way out. Ends at 0.8 and 2.8, radius 0.5 and half extent 1 give -0.7 for
        // the positive face and -4.3 for the negative.
        float sepPos = (mn - a.radius) - Comp(e, i);
        float sepNeg = (-mx - a.radius) - Comp(e, i);
        if (sepPos > bestSep) {
            bestSep = sepPos;
            bestAxis = i;
            bestSign = 1.0f;
        }
        if (sepNeg > bestSep) {
            bestSep = sepNeg;
            bestAxis = i;
            bestSign = -1.0f;
        }
    }
    float c0 = Comp(l0, bestAxis) * bestSign, c1 = Comp(l1, bestAxis) * bestSign;
    // After the sign is applied the smaller value is the deeper end. A capsule lying along the
    // face has no deeper end, so its middle is used and the contact stays central.
    Vector3 deepest = std::fabs(c0 - c1) < kTiny ? (l0 + l1) * 0.5f : (c0 < c1 ? l0 : l1);
    Vector3 onFace = ClampToBox(deepest, e);
    SetComp(onFace, bestAxis, bestSign * Comp(e, bestAxis));
    c.normal = ToWorldDir(b, Axis(bestAxis) * bestSign);
    c.separation = bestSep;
    c.point = ToWorld(b, onFace);
    return c;
}

// Separating axis test over up to 15 directions: the three face normals of each box and the nine
// cross products of their edges. The greatest separation found means a gap when positive, and when
// negative it is the least overlap, hence the axis to push along.
ShapeContact BoxBox(const ShapeGeometry& a, const ShapeGeometry& b) {
    Vector3 ua[3], ub[3];
    for (int i = 0; i < 3; ++i) {
        ua[i] = a.rotation * Axis(i);
        ub[i] = b.rotation * Axis(i);
    }
    Vector3 d = a.center - b.center;
    auto separationOn = [&](Vector3 axis) {
        float ra = 0.0f, rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            ra += Comp(a.halfExtents, i) * std::fabs(Vector3::Dot(ua[i], axis));
            rb += Comp(b.halfExtents, i) * std::fabs(Vector3::Dot(ub[i], axis));
        }
        return std::fabs(Vector3::Dot(d, axis)) - ra - rb;
    };
    float bestSep = -std::numeric_limits<float>::infinity();
    Vector3 bestAxis{0, 1, 0};
    for (int i = 0; i < 6; ++i) {
        Vector3 axis = i < 3 ? ub[i] : ua[i - 3];
        float sep = separationOn(axis);
        if (sep > bestSep) {
            bestSep = sep;
            bestAxis = axis;
        }
    }
    // Edge axes win only by a clear margin, which keeps resting face contacts steady.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            Vector3 axis = Vector3::Cross(ua[i], ub[j]);
            float len = axis.magnitude();
            // Parallel edges have no usable cross product, and the face axes already cover that
            // case.
            if (len < 1e-4f) continue;
            axis = axis / len;
            float sep = separationOn(axis);
            if (sep > bestSep + 1e-3f) {
                bestSep = sep;
                bestAxis = axis;
            }
        }
    }
    ShapeContact c;
    c.normal = Vector3::Dot(d, bestAxis) >= 0.0f ? bestAxis : -bestAxis;
    c.separation = bestSep;
    // Deepest point of a towards b, carried onto b's surface.
    Vector3 support = a.center;
    for (int i = 0; i < 3; ++i) {
        // An edge direction at right angles to the normal adds nothing, so a box lying flat yields
        // the centre of its face, not an arbitrary corner.
        support -= ua[i] * (Comp(a.halfExtents, i) * SignOrZero(Vector3::Dot(ua[i], c.normal)));
    }
    // With separation -0.1 the support point lies 0.1 below b's surface and moves 0.1 out along
    // the normal.
    c.point = support - c.normal * bestSep;
    return c;
}

ShapeContact Flip(ShapeContact c) {
    // c was computed with the shapes swapped: its normal points from a to b and its point lies on a.
    ShapeContact out;
    out.point = c.point + c.normal * c.separation;
    out.normal = -c.normal;
    out.separation = c.separation;
    return out;
}

// Solves t*t + 2*b*t + c = 0 for a unit d, taking the nearer root. From (0,0,-5) along +z at a
// sphere of radius 1 in the origin: b = -5, c = 24, disc = 1, t = 4. A start inside gives a
// negative root and so no hit.
bool RaySphere(Vector3 o, Vector3 d, Vector3 center, float r, float& t) {
    Vector3 oc = o - center;
    float b = Vector3::Dot(oc, d);
    float c = oc.sqrMagnitude() - r * r;
    float disc = b * b - c;
    if (disc < 0.0f) return false;
    t = -b - std::sqrt(disc);
    return t >= 0.0f;
}

}  // namespace

ShapeGeometry ShapeGeometry::Sphere(Vector3 c, float r) {
    ShapeGeometry g;
    g.type = ShapeType::Sphere;
    g.center = g.p0 = g.p1 = c;
    g.radius = std::fabs(r);
    g.aabbMin = c - Vector3{g.radius, g.radius, g.radius};
    g.aabbMax = c + Vector3{g.radius, g.radius, g.radius};
    return g;
}

ShapeGeometry ShapeGeometry::Box(Vector3 c, Quaternion rot, Vector3 half) {
    ShapeGeometry g;
    g.type = ShapeType::Box;
    g.center = g.p0 = g.p1 = c;
    g.rotation = rot.normalized();
    g.halfExtents = Abs(half);
    Vector3 ext;
    // Each rotated edge adds the size of its parts on the world axes: a cube of half extent 1
    // turned 45 degrees about z reaches about 1.414 in x and y and 1 in z.
    for (int i = 0; i < 3; ++i) ext += Abs(g.rotation * Axis(i)) * Comp(g.halfExtents, i);
    g.aabbMin = c - ext;
    g.aabbMax = c + ext;
    return g;
}

ShapeGeometry ShapeGeometry::Capsule(Vector3 a, Vector3 b, float r) {
    ShapeGeometry g;
    g.type = ShapeType::Capsule;
    g.p0 = a;
    g.p1 = b;
    g.center = (a + b) * 0.5f;
    g.radius = std::fabs(r);
    Vector3 rr{g.radius, g.radius, g.radius};
    g.aabbMin = Min(a, b) - rr;
    g.aabbMax = Max(a, b) + rr;
    return g;
}

ShapeGeometry ShapeGeometry::FromCollider(const Collider& col, Vector3 framePosition,
                                          Quaternion frameRotation) {
    Quaternion rot = frameRotation.normalized();
    Vector3 c = framePosition + rot * col.center;
    switch (col.shape) {
        case ShapeType::Box:
            return Box(c, rot, col.size * 0.5f);
        case ShapeType::Capsule: {
            int dir = col.direction >= 0 && col.direction <= 2 ? col.direction : 1;
            float r = std::fabs(col.radius);
            // Height counts both caps: height 2 and radius 0.5 put the cap centres 0.5 from the
            // middle. A height under two radii gives 0, a plain sphere.
            float half = std::max(0.0f, std::fabs(col.height) * 0.5f - r);
            Vector3 axis = rot * Axis(dir) * half;
            return Capsule(c - axis, c + axis, r);
        }
        case ShapeType::Sphere:
        default:
            return Sphere(c, col.radius);
    }
}

bool ShapeGeometry::AabbOverlaps(const ShapeGeometry& o, float margin) const {
    return aabbMin.x - margin <= o.aabbMax.x && o.aabbMin.x - margin <= aabbMax.x &&
           aabbMin.y - margin <= o.aabbMax.y && o.aabbMin.y - margin <= aabbMax.y &&
           aabbMin.z - margin <= o.aabbMax.z && o.aabbMin.z - margin <= aabbMax.z;
}

bool ShapeGeometry::Contact(const ShapeGeometry& a, const ShapeGeometry& b, float margin, ShapeContact& out) {
    const Vector3 up{0, 1, 0};
    bool aRound = a.type != ShapeType::Box, bRound = b.type != ShapeType::Box;
    if (aRound && bRound) {
        // Spheres are capsules with equal ends.
        Vector3 ca, cb;
        ClosestSegmentSegment(a.p0, a.p1, b.p0, b.p1, ca, cb);
        // When the core segments cross, the direction at right angles to both parts them. Spheres
        // and parallel segments have no such direction and use up.
        Vector3 fallback = Vector3::Cross(a.p1 - a.p0, b.p1 - b.p0).normalized();
        out = SphereSphere(ca, a.radius, cb, b.radius, fallback.sqrMagnitude() > 0.5f ? fallback : up);
    } else if (aRound && !bRound) {
        out = a.type == ShapeType::Sphere ? SphereBox(a.center, a.radius, b) : CapsuleBox(a, b);
    } else if (!aRound && bRound) {
        out = Flip(b.type == ShapeType::Sphere ? SphereBox(b.center, b.radius, a) : CapsuleBox(b, a));
    } else {
        out = BoxBox(a, b);
    }
    return out.separation < margin;
}

bool ShapeGeometry::Raycast(Vector3 o, Vector3 d, float maxDistance, float& distance, Vector3& normal) const {
    switch (type) {
        case ShapeType::Sphere: {
            if ((o - center).sqrMagnitude() <= radius * radius) return false;
            float t;
            if (!RaySphere(o, d, center, radius, t) || t > maxDistance) return false;
            distance = t;
            normal = (o + d * t - center).normalized();
            return true;
        }
        case ShapeType::Box: {
            Vector3 lo = ToLocal(*this, o), ld = Quaternion::Inverse(rotation) * d;
            float tmin = -std::numeric_limits<float>::infinity(),
                  tmax = std::numeric_limits<float>::infinity();
            int axis = -1;
            float sign = 0.0f;
            for (int i = 0; i < 3; ++i) {
                float oi = Comp(lo, i), di = Comp(ld, i), ei = Comp(halfExtents, i);
                // A ray parallel to this pair of faces misses if it starts outside them; otherwise
                // they set no limit.
                if (std::fabs(di) < 1e-9f) {
                    if (std::fabs(oi) > ei) return false;
                    continue;
                }
                float t1 = (-ei - oi) / di, t2 = (ei - oi) / di;
                if (t1 > t2) std::swap(t1, t2);
                // The latest entry among the three face pairs is where the ray enters the box, as
                // long as it comes before the earliest exit. The sign turns the normal against the
                // ray. Start -3, direction 1 and half extent 1 give entry 2 and exit 4.
                if (t1 > tmin) {
                    tmin = t1;
                    axis = i;
                    sign = di > 0.0f ? -1.0f : 1.0f;
                }
                tmax = std::min(tmax, t2);
                if (tmin > tmax) return false;
            }
            if (axis < 0 || tmin < 0.0f || tmin > maxDistance) return false;
            distance = tmin;
            normal = ToWorldDir(*this, Axis(axis) * sign);
            return true;
        }
        case ShapeType::Capsule:
        default: {
            if ((o - ClosestOnSegment(o, p0, p1)).sqrMagnitude() <= radius * radius) return false;
            float best = std::numeric_limits<float>::infinity();
            Vector3 bestNormal;
            float t;
            // Whole spheres are tested at the caps; a point on their inner half can't win, because
            // the ray meets the side or the other cap sooner.
            for (Vector3 c : {p0, p1}) {
                if (RaySphere(o, d, c, radius, t) && t < best) {
                    best = t;
                    bestNormal = (o + d * t - c).normalized();
                }
            }
            Vector3 axisV = p1 - p0;
            float len = axisV.magnitude();
            if (len > kTiny) {
                Vector3 u = axisV / len, w = o - p0;
                // With the parts along the axis removed, the side becomes a circle and t comes
                // from a plain quadratic.
                Vector3 dp = d - u * Vector3::Dot(d, u), wp = w - u * Vector3::Dot(w, u);
                float qa = dp.sqrMagnitude(), qb = 2.0f * Vector3::Dot(wp, dp),
                      qc = wp.sqrMagnitude() - radius * radius;
                float disc = qb * qb - 4.0f * qa * qc;
                if (qa > 1e-12f && disc >= 0.0f) {
                    t = (-qb - std::sqrt(disc)) / (2.0f * qa);
                    float s = Vector3::Dot(w + d * t, u);
                    // The quadratic describes an endless cylinder, so the hit must lie between the
                    // cap centres.
                    if (t >= 0.0f && s >= 0.0f && s <= len && t < best) {
                        best = t;
                        bestNormal = (o + d * t - (p0 + u * s)).normalized();
                    }
                }
            }
            if (best > maxDistance) return false;
            distance = best;
            normal = bestNormal;
            return true;
        }
    }
}

}  // namespace engine::physics3d
