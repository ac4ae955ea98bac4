#pragma once
// "Busca Produto": the product search of the order window. The caller sets the order's context
// and, for a code typed in the item panel that matched several packagings, the exact filter;
// the dialog lists the sellable packagings (BuscaProdutoPedido.h) and hands back the chosen
// row. A reopened search without a filter shows the session's last result again.
#include "sales/orders/BuscaProdutoPedido.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableWidget;

// The row chosen in the search.
struct ProdutoEscolhidoBusca {
    int procod = 0;
    QString prodes;
    int uvecod = 0;
    QString uvedes;
    QString uveun;
    QString proembmaster;
};

class TFormPVBuscaPro : public QDialog {
    Q_OBJECT
public:
    explicit TFormPVBuscaPro(QWidget *pai = nullptr);
    ~TFormPVBuscaPro() override;

    // Set by the caller before showing it.
    TContextoItemPedido Pedido;
    QString CampoFiltro = QStringLiteral("procod");
    QString ValorFiltro;
    // Read back: a row was chosen.
    bool Selecionado = false;
    ProdutoEscolhidoBusca Escolhido;

    // Runs the search with the text in the search column; returns the number of rows (-1: the
    // description column waits for three characters).
    int Pesquisar(const QString &texto);
    // Makes the column (an alias of the list) the search column: drops the exact filter and
    // searches everything again.
    void DefinirColunaBusca(const QString &coluna);
    // Chooses the current row; false on an empty list.
    bool EscolherLinha();
    QString ColunaBusca() const { return m_coluna; }

    QCheckBox *cbSemEstoque = nullptr;
    QCheckBox *cbPromocao = nullptr;
    QComboBox *ComboColuna = nullptr;
    QLineEdit *EditBusca = nullptr;
    QTableWidget *DBGridB = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    int Carregar(const TFiltroSQL &consulta);
    FiltroBuscaProdutoPedido Filtro() const;

    QString m_coluna;   // empty: the description, as the dialog starts
};
