#pragma once
// "Cotação de Preço" (COTAÇÃO DE PREÇO): what each product costs in one book, in every
// price column of the book (in day order) for one sales channel, with its stock; at most 100
// rows; the grid searches as the user types in a column; export to a file. Read-only.
#include "framework/forms/FormBase.h"
#include "framework/db/Consulta.h"
#include "pricing/queries/ConsultasPreco.h"
#include "pricing/queries/GradePreco.h"

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class QToolButton;

class TFormLLP : public TFormBase {
    Q_OBJECT
public:
    explicit TFormLLP(QWidget *pai = nullptr);
    ~TFormLLP() override;

    TFiltroCotacao Filtro() const;
    TCanalPreco Canal() const;
    // "Selecionar"
    void bbSelClick();
    // "Exportar"
    void ToolButton1Click();
    // A title click: ordering and search on the column.
    void DBGridBTitleClick(int coluna);
    // The grid's column entered: the status bar names it and the text empties.
    void EntrarColuna(int coluna);
    // A key typed in the grid.
    void TeclarGrade(QChar tecla);
    // Leaving the product code.
    void EditProCodExit();
    TConsulta *consulta() const { return m_consulta.get(); }
    const QList<TColunaGradePreco> &colunas() const { return m_colunas; }

    QLabel *PanelTitulo = nullptr;
    TLinhaCodigoPreco EditLP, EditProCod, EditFornCod;
    QLineEdit *EditEmbCod = nullptr;   // the packaging chosen with the product (hidden)
    QRadioButton *RgCanal[3] = {};
    QCheckBox *cbContribuinte = nullptr;
    QToolButton *bbSel = nullptr, *ToolButton1 = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
    QTableWidget *DBGridB = nullptr;

    void FormShow(QObject *sender) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void abrir(const QString &sql);
    QList<TColunaGradePreco> m_colunas;
    std::unique_ptr<TConsulta> m_consulta;
    TSQLMontado m_base;
    int m_indicePadrao = -1;
    TBuscaIncremental m_busca;
    int m_colunaBusca = -1;
    bool m_descendente = false;
    QString m_produtoAoEntrar;
};
