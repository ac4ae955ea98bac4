#pragma once
// "Tributação de Transferência entre Filiais" (formtribtransf): for each active company of
// origin, every other company with the three operations of a transfer to it (main,
// alternative, second alternative). A row is written the moment an operation is typed, in
// one transaction; F7/F8 repeat the current operation over the destinations.
#include "framework/forms/FormBase.h"

class QTableWidget;
class QToolButton;

class TFormTribEmpTransf : public TFormBase {
    Q_OBJECT
public:
    explicit TFormTribEmpTransf(QWidget *pai = nullptr);

    QToolButton *tbBuscar, *tbSair;
    QTableWidget *GradeOrigem;
    QTableWidget *GradeDestino;   // code, trade name, type, then code and description of each operation

    void Selecionar();
    // Types an operation (0 clears it) into a destination row's column 0, 1 or 2 and writes the row.
    bool DefinirOperacao(int linha, int coluna, int opnfcod);
    void RepetirValores(bool somenteNaoInformados);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    int origemAtual() const;
    void carregarDestinos();
    void gravarLinha(int linha);

    bool m_preenchendo = false;
};
