#pragma once
// One follow-up page of the representative register: its filters (as the page has them),
// "&Selecionar", "Imprimir" and, where the page exports, "Exportar", the grid (or the three
// grids of the open titles) over the page's query, and the totals panel under it. The window
// decides what the buttons do; the page only gathers the filters and shows the rows.
#include "registers/parties/representatives/DMRCA.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

class TPaginaAcompanhamentoRCA : public QWidget {
    Q_OBJECT
public:
    // The titles page shows QueryTit twice (detailed and summarised) and QueryTitCob.
    TPaginaAcompanhamentoRCA(TPaginaRCA pagina, TDMRCA &dm, QWidget *pai = nullptr);

    QComboBox *ComboData = nullptr, *ComboOrdem = nullptr, *ComboSituacao = nullptr;
    QCheckBox *CheckQualquerData = nullptr, *CheckCrescente = nullptr, *CheckBloqueados = nullptr;
    QDateEdit *DataDe = nullptr, *DataAte = nullptr;
    QLineEdit *EditLocalidade = nullptr, *EditLocalidadeDes = nullptr;
    QLineEdit *EditCliente = nullptr, *EditClienteDes = nullptr;
    QLineEdit *EditCobranca = nullptr, *EditCobrancaDes = nullptr;
    QLineEdit *EditPercDesconto = nullptr;   // "% Desconto" of exchanges and bonuses
    QToolButton *bbLocalidade = nullptr, *bbCliente = nullptr, *bbCobranca = nullptr;
    QPushButton *bbSelecionar = nullptr, *bbImprimir = nullptr, *bbExportar = nullptr;
    QTabWidget *SubPaginas = nullptr;        // titles: "por Cliente (Detalhado)", "por Cliente (Resumido)", "Títulos por Cobrança"
    QList<QTableView *> Grades;
    QLabel *PainelTotais = nullptr;

    TPaginaRCA pagina() const { return m_pagina; }
    // The report and grid shown now (the titles' current sub-page).
    TPaginaRCA paginaAtual() const;
    TFiltroPaginaRCA filtro() const;
    // The date pickers to a date (the server's, at opening).
    void definirDatas(const QDate &data);

signals:
    void selecionar();
    void imprimir();
    void exportar();

private:
    void montarFiltros(QWidget *area);
    QTableView *criarGrade(TPaginaRCA pagina, TFonteDados &fonte);

    TPaginaRCA m_pagina;
    TDMRCA &m_dm;
};
