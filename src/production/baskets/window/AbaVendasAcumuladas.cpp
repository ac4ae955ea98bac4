/*
 * Offers the filters of a sales breakdown and shows its result in one grid. The constructor builds
 * the controls and presets the session's company and the current month; the button handler copies
 * the controls into a filter, has it checked, stores the lines in m_linhas and calls mostrar. No
 * sums are made here: shares, margins and the total line arrive ready in the lines and are only
 * formatted. Three orders have to stay in step: the combo entries with the dimension table, and
 * the grid headers with the texts built in mostrar.
 */
#include "production/baskets/window/AbaVendasAcumuladas.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

TAbaVendasAcumuladas::TAbaVendasAcumuladas(QWidget *pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("TabVendasAcumuladas"));
    auto *l = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Empresa"), this), 0, 0);
    EditEmpresa = new QLineEdit(this);
    EditEmpresa->setObjectName(QStringLiteral("EditEmpresaVenAcum"));
    // At nine digits the largest code is 999999999, within the range of a 32-bit int.
    EditEmpresa->setMaxLength(9);
    TCompCtrl::Create(EditEmpresa)->SomenteNumeros();
    bbEmpresa = new QToolButton(this);
    bbEmpresa->setObjectName(QStringLiteral("bbEmpresaVenAcum"));
    bbEmpresa->setText(QStringLiteral("..."));
    EditEmpresaDes = new QLineEdit(this);
    EditEmpresaDes->setObjectName(QStringLiteral("EditEmpresaVenAcumDes"));
    EditEmpresaDes->setReadOnly(true);
    EditEmpresaDes->setFocusPolicy(Qt::NoFocus);
    g->addWidget(EditEmpresa, 0, 1);
    g->addWidget(bbEmpresa, 0, 2);
    g->addWidget(EditEmpresaDes, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Apresentação"), this), 1, 0);
    ComboApresentacao = new QComboBox(this);
    ComboApresentacao->setObjectName(QStringLiteral("ComboApresentacao"));
    // The entries go in unsorted and complete, because the position chosen is later passed on as
    // the index into this same list. Sorting the combo or adding an entry in front would select
    // another dimension.
    ComboApresentacao->addItems(ApresentacoesVendasProposta());
    g->addWidget(ComboApresentacao, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Período"), this), 2, 0);
    auto *periodo = new QHBoxLayout;
    EditDe = new QDateEdit(this);
    EditDe->setObjectName(QStringLiteral("EditDeVenAcum"));
    EditAte = new QDateEdit(this);
    EditAte->setObjectName(QStringLiteral("EditAteVenAcum"));
    for (QDateEdit *d : {EditDe, EditAte}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        periodo->addWidget(d);
    }
    periodo->addStretch();
    g->addLayout(periodo, 2, 1, 1, 3);
    auto *classif = new QGroupBox(QStringLiteral("Classificação"), this);
    auto *lc = new QHBoxLayout(classif);
    // Both buttons have the group box as parent, which makes them exclude each other. One starts
    // checked, so there is an order from the beginning, and the handler needs to read only
    // RbParticipacao.
    RbAlfabetica = new QRadioButton(QStringLiteral("Alfabética"), classif);
    RbAlfabetica->setObjectName(QStringLiteral("RbAlfabetica"));
    RbAlfabetica->setChecked(true);
    RbParticipacao = new QRadioButton(QStringLiteral("Maior Participação"), classif);
    RbParticipacao->setObjectName(QStringLiteral("RbParticipacao"));
    lc->addWidget(RbAlfabetica);
    lc->addWidget(RbParticipacao);
    g->addWidget(classif, 0, 4, 3, 1);
    bbSelecionar = new QPushButton(QStringLiteral("&Selecionar"), this);
    bbSelecionar->setObjectName(QStringLiteral("bbSelecionar"));
    g->addWidget(bbSelecionar, 0, 5, 3, 1);
    g->setColumnStretch(3, 1);
    l->addLayout(g);

    // The 14 columns, their titles and the 14 texts of mostrar are matched by position alone; a
    // new column has to be added at the same place in all three.
    GridVenAcum = new QTableWidget(0, 14, this);
    GridVenAcum->setObjectName(QStringLiteral("GridVenAcum"));
    GridVenAcum->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Part."),
                                            QStringLiteral("Part. Class."), QStringLiteral("Vl Fat."), QStringLiteral("Custo Fat."),
                                            QStringLiteral("CMV"), QStringLiteral("Margem"), QStringLiteral("Vl Dev."),
                                            QStringLiteral("Ven Apurada"), QStringLiteral("Marg. Apurada"), QStringLiteral("Vl Bon."),
                                            QStringLiteral("Vl. Troca"), QStringLiteral("Vl. Canc")});
    GridVenAcum->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridVenAcum->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridVenAcum->verticalHeader()->hide();
    // Column 1, the description, takes the width left over by the codes and amounts.
    GridVenAcum->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    l->addWidget(GridVenAcum, 1);

    // the company of the session and the server's current month
    EditEmpresa->setText(EmpresaAtual > 0 ? QString::number(EmpresaAtual) : QString());
    ExecutarTratandoExcecao([this] {
        // The code was put in by the program and the lookup is not linked yet, so the description
        // is read here. Without a session company both fields stay empty, which the filter takes
        // as every company.
        if (EmpresaAtual > 0)
            EditEmpresaDes->setText(ValorTexto(SelecionarValor(SQLDescricaoEmpresaVendas(), EmpresaAtual)));
        const QDate hoje = DataHoraServidor().date();
        // The first and last day of the server's month: any day in April gives 01/04 to 30/04.
        EditDe->setDate(QDate(hoje.year(), hoje.month(), 1));
        EditAte->setDate(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    });
    VincularLookupCodigo(EditEmpresa, bbEmpresa, SQLDescricaoEmpresaVendas(), SQLListaEmpresaVendas(), {EditEmpresaDes});
    connect(bbSelecionar, &QPushButton::clicked, this, [this] { bbSelecionarClick(); });
}

// Copies the controls into a filter, then checks it and runs it as separate steps. A refused
// filter ends in a warning, with the lines of the previous selection still on screen.
void TAbaVendasAcumuladas::bbSelecionarClick()
{
    TFiltroVendasAcumuladas f;
    f.empresa = EditEmpresa->text();
    f.de = EditDe->date();
    f.ate = EditAte->date();
    // The index goes on unchanged; a combo with nothing selected would give -1, which the
    // statement refuses as outside its table.
    f.apresentacao = ComboApresentacao->currentIndex();
    f.maiorParticipacao = RbParticipacao->isChecked();
    try {
        // Building the statement is what checks the filter, and its result is not used.
        // ConsultarVendasAcumuladas takes the same filter again below.
        SQLVendasAcumuladas(f);   // the filters checked before anything runs
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    // The filter is captured as a copy because f is local to this method. mostrar runs only after
    // the query has succeeded, so a failing one leaves both m_linhas and the grid unchanged.
    ExecutarTratandoExcecao([this, f] {
        m_linhas = ConsultarVendasAcumuladas(f);
        mostrar();
    });
}

// Redraws the whole grid from m_linhas. The row count is set first because setItem needs an
// existing row; with an empty list this leaves an empty grid.
void TAbaVendasAcumuladas::mostrar()
{
    const QString moeda = QStringLiteral("#,##0.00");
    GridVenAcum->setRowCount(int(m_linhas.size()));
    for (int r = 0; r < m_linhas.size(); ++r) {
        const TLinhaVendaAcumulada &ln = m_linhas[r];
        // The order must follow the column titles set in the constructor. Shares use the same
        // two-decimal mask as the amounts and carry no percent sign.
        const QStringList textos = {ln.aprcod,
                                    ln.aprdes,
                                    FormatarNumero(moeda, ln.part),
                                    FormatarNumero(moeda, ln.part_classif),
                                    FormatarNumero(moeda, ln.vl_fat),
                                    FormatarNumero(moeda, ln.custo_fat),
                                    FormatarNumero(moeda, ln.cmv),
                                    FormatarNumero(moeda, ln.marg),
                                    FormatarNumero(moeda, ln.vl_dc),
                                    FormatarNumero(moeda, ln.vl_ven_apurada),
                                    FormatarNumero(moeda, ln.marg_apurada),
                                    FormatarNumero(moeda, ln.vl_bo),
                                    FormatarNumero(moeda, ln.vl_tr),
                                    FormatarNumero(moeda, ln.vl_canc)};
        for (int c = 0; c < textos.size(); ++c) {
            auto *item = new QTableWidgetItem(textos[c]);
            // Columns 0 and 1 are the code and description of the dimension value and stay
            // left-aligned; from column 2 on there are only numbers.
            if (c >= 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The total is recognised by its tipo and not by its position, so the bold follows it
            // wherever the list places it. Starting from the item's own font changes the weight
            // and nothing else.
            if (ln.tipo == QLatin1String("T")) {
                QFont fonte = item->font();
                fonte.setBold(true);
                item->setFont(fonte);
            }
            // The grid takes ownership and deletes the item that was in the cell. A row that held
            // the bold total before therefore gets a plain item when it now shows a detail line.
            GridVenAcum->setItem(r, c, item);
        }
    }
}
