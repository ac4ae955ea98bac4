#pragma once
// "Livro por Empresa": one row per company with the customer's price book there. The book
// code is typed in the grid (a blank lists the company's books of the delivery state);
// rows without a book are red; leaving the group checks that every book suits its company.
#include <QGroupBox>

class QTableView;
class TDMCli;

class TPainelLivrosEmpresaCli : public QGroupBox {
    Q_OBJECT
public:
    TPainelLivrosEmpresaCli(TDMCli *dm, QWidget *pai);
    ~TPainelLivrosEmpresaCli() override;

    QTableView *GridLivros = nullptr;
    static constexpr int ColunaLivro = 2;

    void AtualizarEstado();
    // The list of the current row's company books (a blank in the book cell).
    void PesquisarLivro();
    // Leaving the group: every book set must be one of its company's.
    void VerificarLivros();

private:
    TDMCli *DM;
};
