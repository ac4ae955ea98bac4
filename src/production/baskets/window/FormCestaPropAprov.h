#pragma once
// "Aprovação de Proposta Cesta Básica": the pending proposals that the user's employee created
// or last changed, marked in the list (double click, or every row from the check column's
// title) with the baskets to produce typed in "Qt.Produz"; "&Aplicar" approves the marked
// ones through AprovacaoProposta, each in its own transaction, and reports each failure by
// proposal. Marks and quantities are never written; only the approval writes.
#include "framework/forms/FormBase.h"
#include "production/baskets/ListaAprovacaoProposta.h"

class QTableWidget;
class QToolButton;

class TFormCestaPropAprov : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCestaPropAprov(QWidget *pai = nullptr);
    int topicoAjudaJanela() const override { return 47; }

    static constexpr int ColunaMarca = 0;
    static constexpr int ColunaQtProduz = 4;

    // "Se&lecionar" (and on show): the list read again.
    void SelecionarPropostas();
    // "&Aplicar": approves the marked proposals.
    void ToolButton3Click();
    // Double click on the list: the mark of the row.
    void AlternarMarca(int linha);
    // Title click: the check column marks or unmarks all; another column searches.
    void CliqueTitulo(int coluna);
    // The answer to "Qt.Produz" of a row.
    void DefinirQtProduz(int linha, const QString &resposta);

    const TListaAprovacaoProposta &lista() const { return m_lista; }
    // The row of a proposal in the list (-1: not listed).
    int linhaDaProposta(int cbpropcod) const;

    QTableWidget *DBGridNF = nullptr;
    QTableWidget *DBGridItens = nullptr;

protected:
    void FormShow(QObject *sender) override;

private:
    void criarTela();
    void mostrarLista();
    void mostrarLinha(int linha);
    void mostrarItens();
    void cliqueCelula(int linha, int coluna);
    TListaAprovacaoProposta m_lista;
    int m_propostaItens = -1;
};
