#pragma once

// The fourteen lines of the display demo, one `print` each.
void main_sequence();
