#!/usr/bin/env python3
"""What ringeye-ephem --moons precise says an observer sees, over 2025 hour
by hour: each moon's separation from Saturn's centre is its offset in radii
times Saturn's apparent radius, its position angle agrees with its east and
north offsets, Titan's magnitude stays within 8.0-9.0, and Iapetus is at
least 1.5 magnitudes brighter at its western elongations than at its eastern
ones (its bright trailing side toward the Earth).

  ephem_eyepiece_test.py RINGEYE_EPHEM
"""
import json
import math
import subprocess
import sys

IAPETUS, TITAN = 7, 5  # places in the moons' arrays


def main():
    out = subprocess.run([sys.argv[1], "--moons", "precise", "--from", "2025-01-01 00:00",
                          "--to", "2025-12-31 23:00", "--step", "60"],
                         check=True, capture_output=True, text=True).stdout
    rows = [json.loads(line) for line in out.splitlines()]
    assert len(rows) == 8760, len(rows)
    worst_separation = worst_angle = 0.0
    for r in rows:
        for k in range(8):
            east, north = r["moonEastRadii"][k], r["moonNorthRadii"][k]
            separation = math.hypot(east, north) * r["saturnRadiusArcsec"]
            worst_separation = max(worst_separation, abs(separation - r["moonSeparationArcsec"][k]))
            angle = math.degrees(math.atan2(east, north)) % 360
            miss = abs(angle - r["moonPositionAngle"][k])
            worst_angle = max(worst_angle, min(miss, 360 - miss))
    assert worst_separation <= 0.01, f"separation off by {worst_separation} arcsec"
    assert worst_angle <= 0.01, f"position angle off by {worst_angle} degrees"

    titan = [r["moonMagnitude"][TITAN] for r in rows]
    assert 8.0 <= min(titan) and max(titan) <= 9.0, (min(titan), max(titan))

    east = [r["moonEastRadii"][IAPETUS] for r in rows]
    magnitude = [r["moonMagnitude"][IAPETUS] for r in rows]
    west_at = [i for i in range(1, len(rows) - 1) if east[i] < east[i - 1] and east[i] <= east[i + 1]]
    east_at = [i for i in range(1, len(rows) - 1) if east[i] > east[i - 1] and east[i] >= east[i + 1]]
    assert len(west_at) >= 4 and len(east_at) >= 4, (west_at, east_at)
    # On average 1.5 magnitudes brighter; every western one brighter than
    # every eastern one by more than the year's change of distance leaves.
    west = [magnitude[i] for i in west_at]
    east_side = [magnitude[i] for i in east_at]
    assert sum(east_side) / len(east_side) - sum(west) / len(west) >= 1.5, (west, east_side)
    assert min(east_side) - max(west) >= 1.0, (west, east_side)
    print(f"separations within {worst_separation:.1e} arcsec, angles within {worst_angle:.1e} deg; "
          f"Titan {min(titan):.2f}-{max(titan):.2f}; Iapetus west "
          f"{', '.join(f'{magnitude[w]:.2f}' for w in west_at)}, east "
          f"{', '.join(f'{magnitude[e]:.2f}' for e in east_at)}")


if __name__ == "__main__":
    main()
