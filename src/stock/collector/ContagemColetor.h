#pragma once
// Counts taken with the barcode collector, apart from any window: a user's open count
// (resumed across restarts, of any company), its start, the product of a principal
// packaging's barcode, one stored line per confirmed read, and its finish or cancel. Each
// store runs in its own transaction.
#include <QString>
#include <optional>

struct TContagemColetor {
    int numero = 0;   // 0: none open
    int itens = 0;
};
// The user's oldest open count.
TContagemColetor LerContagemColetorAberta(int usuario);
// Starts a count of the company for the user and answers its number.
int IniciarContagemColetor(int empresa, int usuario, const void *dono);

struct TProdutoColetor {
    int produto = 0;
    QString descricao, continuacao, embalagem, unidade, codigoBarras;
    int embalagemCodigo = 0;
    QString multiplicador;   // as shown
};
// Only principal packagings count; empty when the barcode names none.
std::optional<TProdutoColetor> LerProdutoColetor(const QString &codigoBarras);

// The typed quantity as stored: its text as a whole number, 0 when it is not one ("1,5").
int QuantidadeColetor(const QString &texto);

// Stores one read of the open count.
void GravarLeituraColetor(int contagem, const QString &codigoBarras, const TProdutoColetor &p, const QString &quantidade, const void *dono);

// Finishes ("FE") a count with lines; answers false (nothing changed) when it has none.
bool FinalizarContagemColetor(int contagem, const void *dono);
void CancelarContagemColetor(int contagem, const void *dono);
