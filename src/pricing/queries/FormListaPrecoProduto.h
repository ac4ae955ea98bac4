#pragma once
// "Lista de Preço por Produto": the sale price of every packaging of the products that the
// server price function selects in the company's default book for the typed text, with stock
// and the price with IPI. The grid searches as the user types in a column. Read-only.
#include "framework/forms/FormBase.h"
#include "framework/db/Consulta.h"
#include "pricing/queries/ConsultasPreco.h"
#include "pricing/queries/GradePreco.h"

#include <memory>

class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

class TFormListaPrecoProduto : public TFormBase {
    Q_OBJECT
public:
    explicit TFormListaPrecoProduto(QWidget *pai = nullptr);
    ~TFormListaPrecoProduto() override;

    // Enter in the search edit, or a click on the stock choice.
    void Pesquisar();
    TEstoqueConsulta Estoque() const;
    // A title click: the column becomes the search and sort column (descending on a second click).
    void DBGridPrecoTitleClick(int coluna);
    // A key typed in the grid: the search text grows and the list is searched again.
    void TeclarGrade(QChar tecla);
    TConsulta *consulta() const { return m_consulta.get(); }
    const TBuscaIncremental &busca() const { return m_busca; }

    QLabel *PanelTitulo = nullptr;
    QLineEdit *EditParametro = nullptr;
    QRadioButton *rgEstoque[3] = {};
    QTableWidget *DBGridPreco = nullptr;

    void FormKeyPress(QObject *sender, QChar &tecla) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void abrir(const QString &sql);
    QList<TColunaGradePreco> m_colunas;
    std::unique_ptr<TConsulta> m_consulta;
    TBuscaIncremental m_busca{TBuscaIncremental::Padrao::Pesquisa};
    QString m_sqlBase;
    int m_colunaBusca = -1;
    bool m_descendente = false;
};
