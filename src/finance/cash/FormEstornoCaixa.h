#pragma once
// "Estorno de Caixa": the live movements of the logged company launched in a period,
// optionally of one box; the marked ones are reversed through the reversal service, all in
// one transaction (a transfer takes its pair), with the reason and the note the user gives in
// the exclusion dialog.
#include "finance/cash/ListaSelecao.h"
#include "framework/forms/FormBase.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableView;

class TFormEstornoCaixa : public TFormBase {
    Q_OBJECT
public:
    explicit TFormEstornoCaixa(QWidget *pai = nullptr);

    QDateEdit *DTPLanc1, *DTPLanc2;
    QLineEdit *EditCxCod, *EditCxDes;
    QPushButton *bbSelecionar, *bbGravar, *bbSair;
    QTableView *DBGrid1;
    TListaSelecao QueryCxmv;

    void Selecionar();
    // Reverses the marked movements with the reason and note; returns how many changed
    // (pairs included). Refusals raise; nothing is written then.
    int EstornarMarcados(int motivo, const QString &observacao);
    int EstornarCodigos(const QList<int> &codigos, int motivo, const QString &observacao);
    // "&Gravar": the question, then reason and note through the exclusion dialog
    // ("Confirma Exclusão"), which reverses the marked movements in one transaction.
    void Gravar();

private:
    QList<int> CodigosMarcados();
    bool m_titulo = false;
};
