#pragma once
// The channel prices (counter, sales force, telesales) of tabelas_preco brought to the book's
// sale price, over the books of the user's companies (the current one and those of usuemp):
// only the rows where one of them differs.

// Some row of those books has a channel price other than its sale price.
bool PrecosCanaisDivergentes(int empresa, int usuario);
// Copies the sale price into the three channel prices of the differing rows, in one
// transaction; returns the number of rows changed.
int AtualizarPrecosCanais(int empresa, int usuario);
