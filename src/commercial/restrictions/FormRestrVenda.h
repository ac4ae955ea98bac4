#pragma once
// "Restrição de Produtos" / "RESTRIÇÃO DE VENDA" (menu key formrestrvenda): the company's sales
// restrictions (RestricaoVenda.h) in a grid, typed through an entry line (product, packaging,
// quantity, days: Enter in "Dias" adds or updates the line); "&Alterar" edits the list and
// "&Gravar" rewrites the company's whole list in one transaction.
#include "commercial/restrictions/RestricaoVenda.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QGroupBox;
class QLineEdit;
class QTableWidget;
class QToolButton;
class TCriadorLookup;

class TFormRestrVenda;
inline TFormRestrVenda *FormRestrVenda = nullptr;

class TFormRestrVenda : public TFormBase {
    Q_OBJECT
public:
    explicit TFormRestrVenda(QWidget *pai = nullptr);

    QToolButton *tbAlterar = nullptr, *tbGravar = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
    QGroupBox *gbPro = nullptr;
    QLineEdit *EditProcod = nullptr, *EditProDes = nullptr, *EditUVECod = nullptr, *EditUVEDes = nullptr, *EditUn = nullptr,
              *EditMult = nullptr, *EditQtde = nullptr, *EditDias = nullptr;
    QToolButton *bbPro = nullptr;
    QTableWidget *Grade = nullptr;   // Cod., Ref., Produto, Embalagem, Qtde, Dias

    bool emEdicao() const { return m_edicao; }
    const QList<LinhaRestricaoVenda> &linhas() const { return m_linhas; }

    void Abrir();              // the current company's restrictions, consulting
    void tbAlterarClick();
    void tbGravarClick();
    // Enter in "Dias": the entry line into the grid (the same product and packaging: updated).
    void IncluirLinha();
    // Leaving the product code: a product already in the grid asks what to do with its row.
    void SairProduto();
    void LimparEntrada();

protected:
    void FormKeyPress(QObject *sender, QChar &tecla) override;

private:
    void definirModoEdicao(bool edicao);
    void mostrarLinhas();
    TCriadorLookup *m_lookupProduto = nullptr;
    QList<LinhaRestricaoVenda> m_linhas;
    QString m_versao;
    bool m_edicao = false;
    TInstanciaJanela<TFormRestrVenda> m_instancia{FormRestrVenda, this};
};
