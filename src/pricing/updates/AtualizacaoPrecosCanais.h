#pragma once
// The channel prices (counter, sales force, telesales) of tabelas_preco brought to the book's
// sale price, over the books of one company: only the rows where one of them differs.

// Some row of the company's books has a channel price other than its sale price.
bool PrecosCanaisDivergentes(int empresa);
// Copies the sale price into the three channel prices of the differing rows, in one
// transaction; returns the number of rows changed.
int AtualizarPrecosCanais(int empresa);
