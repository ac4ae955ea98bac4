/*
 * Builds the period bar, the movement grid and the totals line, and fills them for one product of
 * the current company. The SQL is set once in the constructor; Selecionar then only changes its
 * parameters and reopens m_consulta, which the grid reads through m_fonte, and takes the totals
 * from CalcularTotaisExtrato. CodigoProduto has to be set from outside before Selecionar, which
 * refuses zero. Imprimir does not use the opened query: it hands company, dates and product to the
 * print manager as a parameter string.
 */
#include "registers/products/window/FrameFormProConsultaExtratoMovimentacao.h"

#include "framework/core/Aplicacao.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/grid/GradeDados.h"
#include "framework/session/Sessao.h"
#include "registers/products/records/ExtratoMovimentacao.h"
#include "registers/products/window/PintorNatureza.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Both ends of the period start at today, so a selection made without touching them covers a
// single day.
QDateEdit *novaDataExtrato(QWidget *pai, const char *nome)
{
    auto *d = new QDateEdit(QDate::currentDate(), pai);
    d->setObjectName(QString::fromLatin1(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}
} // namespace

// m_fonte takes a raw pointer to m_consulta, so m_consulta must stay declared before it in the
// class: it is then built first and destroyed last.
TFrameFormProConsultaExtratoMovimentacao::TFrameFormProConsultaExtratoMovimentacao(QWidget *pai)
    : QWidget(pai), m_consulta(std::make_unique<TDataSet>()), m_fonte(std::make_unique<TFonteDados>(m_consulta.get()))
{
    setObjectName(QStringLiteral("FrameFormProConsultaExtratoMovimentacao"));
    auto *l = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    DataDe = novaDataExtrato(this, "DateTimePickerDe");
    DataAte = novaDataExtrato(this, "DateTimePickerAte");
    auto *selecionar = new QPushButton(QStringLiteral("&Selecionar"), this);
    selecionar->setObjectName(QStringLiteral("btSelecionar"));
    auto *imprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    imprimir->setObjectName(QStringLiteral("btImprimir"));
    topo->addWidget(new QLabel(QStringLiteral("Período"), this));
    topo->addWidget(DataDe);
    topo->addWidget(new QLabel(QStringLiteral("a"), this));
    topo->addWidget(DataAte);
    topo->addWidget(selecionar);
    topo->addWidget(imprimir);
    topo->addStretch();
    l->addLayout(topo);

    Grade = new QTableView(this);
    Grade->setObjectName(QStringLiteral("DBGridEstMv"));
    Grade->setMinimumHeight(120);
    l->addWidget(Grade, 1);
    auto *totais = new QHBoxLayout;
    // The labels start without text and stay blank until a selection succeeds.
    LabelSaldoInicial = new QLabel(this);
    LabelEntrada = new QLabel(this);
    LabelSaida = new QLabel(this);
    LabelSaldo = new QLabel(this);
    LabelSaldoInicial->setObjectName(QStringLiteral("LabelSaldoInicial"));
    LabelEntrada->setObjectName(QStringLiteral("LabelEntrada"));
    LabelSaida->setObjectName(QStringLiteral("LabelSaida"));
    LabelSaldo->setObjectName(QStringLiteral("LabelSaldo"));
    for (QLabel *t : {LabelSaldoInicial, LabelEntrada, LabelSaida, LabelSaldo}) totais->addWidget(t);
    totais->addStretch();
    l->addLayout(totais);

    // The query is not opened here, so the grid has no rows or columns until the first Selecionar.
    m_consulta->definirSQL(SQLExtratoMovimentacao());
    // exits in red
    new TPintorNatureza(Grade, m_consulta.get(), QStringLiteral("estmvnatcod"),
                        [](const QString &n) { return n == QLatin1String("S") ? QColor(Qt::red) : QColor(); });
    // Exceptions must not escape from a slot into the Qt event loop. Selecionar reports its own
    // std::exception errors, but Imprimir has no handler and depends on this wrapper.
    connect(selecionar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
    connect(imprimir, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(); }); });
}

// Defined here because the header only forward-declares TDataSet and TFonteDados, and unique_ptr
// needs the complete types to delete them.
TFrameFormProConsultaExtratoMovimentacao::~TFrameFormProConsultaExtratoMovimentacao() = default;

void TFrameFormProConsultaExtratoMovimentacao::Selecionar()
{
    if (CodigoProduto <= 0) {
        MostrarMensagem(QStringLiteral("Selecione o produto no botão 'Buscar'. "), tmAdvertencia);
        return;
    }
    try {
        // Parameters and totals are computed before the open query is touched: if either raises,
        // the grid and labels keep the previous selection. Both calls must receive the same
        // product, company and dates, or the totals would not match the rows.
        const QVariantList parametros = ParametrosExtratoMovimentacao(CodigoProduto, EmpresaAtual, DataDe->date(), DataAte->date());
        const TotaisExtratoMovimentacao t = CalcularTotaisExtrato(CodigoProduto, EmpresaAtual, DataDe->date(), DataAte->date());
        m_consulta->fechar();
        m_consulta->definirParametros(parametros);
        m_consulta->abrir();
        // Only the first successful opening links the grid and sets its columns; later ones reuse
        // the model already there.
        if (!ModeloDaGrade(Grade)) {
            VincularGrade(Grade, m_fonte.get(),
                          {{"doccod", "Nota Fiscal"}, {"estmvcadhorario", "Horário"}, {"qtdeantesmov", "Saldo.Ant"}, {"natureza", "Natureza"},
                           {"qtdemov", "Qt.Mov"}, {"qtdedepoismov", "Saldo"}, {"estmvhistorico", "Histórico"}, {"estmvrotina", "Rotina"},
                           {"estmvdoccod", "Documento"}, {"opnfcod", "Cod.Operação"}, {"opnfdes", "Operação"}, {"parfan", "Usuário"},
                           {"estmvesp", "Esp"}});
        }
        LabelSaldoInicial->setText(QStringLiteral("Saldo inicial: ") + FormatarTotalExtrato(t.saldoInicial));
        LabelEntrada->setText(QStringLiteral("Entrada: ") + FormatarTotalExtrato(t.entrada));
        LabelSaida->setText(QStringLiteral("Saída: ") + FormatarTotalExtrato(t.saida));
        LabelSaldo->setText(QStringLiteral("Saldo: ") + FormatarTotalExtrato(t.saldo));
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFrameFormProConsultaExtratoMovimentacao::Imprimir()
{
    const QString formato = QStringLiteral("dd/MM/yyyy");
    // The values are read at this moment, not from the last Selecionar. Product 57 of company 1
    // for March 2024 gives "P_EMP=1&P_DTDE=01/03/2024&P_DTATE=31/03/2024&P_PRO=57".
    AbrirGerenciadorImpressao(QStringLiteral("EXTRATO_PRODUTO"),
                              QStringLiteral("P_EMP=") + QString::number(EmpresaAtual) + QStringLiteral("&P_DTDE=") +
                                  DataDe->date().toString(formato) + QStringLiteral("&P_DTATE=") + DataAte->date().toString(formato) +
                                  QStringLiteral("&P_PRO=") + QString::number(CodigoProduto));
}
