#pragma once
// The data of one "Manutenção de Comissões" window: the chosen sales-staff category's active
// lines (QComissao), kept in memory while the user types (the cache) and written whole by
// Gravar. Each window owns its own instance, so several windows never share lines.
#include "commercial/commissions/TabelasComissao.h"

class TDMComissao {
public:
    int Categoria = 0;
    QList<LinhaComissao> QComissao;
    QList<int> Excluidas;    // codes of the saved lines deleted in the cache
    bool Pendente = false;   // cached changes not saved

    void Abrir(int categoria);   // the category's lines as stored; the cache is emptied
    void Fechar();
    // The line of a product category and company (the key the window keeps one line by), -1.
    int Localizar(int ce, int empresa) const;
    // The first line of a product category, whatever its company, -1.
    int LocalizarCategoria(int ce) const;
    // Posts a line: the line with the same product category and company is edited, otherwise
    // the line is added; answers its row.
    int Postar(LinhaComissao linha);
    void Excluir(int linha);
    void Gravar(int usuario);    // the cache applied in one transaction, then read again
};
