#pragma once

// The four lines of the debug demo, one `print` each.
void main_sequence();
