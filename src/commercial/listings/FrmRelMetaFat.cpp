/*
 * Collects the sale period, invoicing period, seller and sort order for the invoicing target
 * report and draws it on A4 pages. The constructor builds the controls and their seller lookup;
 * Filtro copies them into one filter value. ToolButton1Click reads that filter once, loads the
 * rows with it, fills a heading and passes both to the drawing routine. FormShow adds the user to
 * the caption.
 */
#include "commercial/listings/FrmRelMetaFat.h"

#include "commercial/visits/GradeVisitas.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/output/PaginaDesenhada.h"
#include "framework/search/CodigoDigitado.h"
#include "framework/search/ControlesCodigo.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "sales/orders/RelatorioPV.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

TFrmRelMetaFat::TFrmRelMetaFat(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FrmRelMetaFat"));
    setWindowTitle(QStringLiteral("Relatório Meta de Faturamento."));
    auto *layout = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(QStringLiteral("RELATÓRIO META DE FATURAMENTO [v26.12.15.01]"), corpo());
    titulo->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(titulo);
    layout->addWidget(CriarBarraCadastro(this, {{"ToolButton1", "&Imprimir", "Imprime os pedidos faturados"}, BotaoSair}));
    // The buttons are found by the object names given to CriarBarraCadastro, so the bar has to
    // exist first and the names must match on both sides.
    ToolButton1 = BotaoBarra(this, QStringLiteral("ToolButton1"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    declararSemGravacao(ToolButton1);
    connect(ToolButton1, &QToolButton::clicked, this, &TFrmRelMetaFat::ToolButton1Click);
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);

    auto *g = new QGridLayout;
    // the dates kept with the window until the user changes them
    const auto criarData = [this](const char *nome, const QDate &d) {
        auto *e = new QDateEdit(d, corpo());
        e->setObjectName(QString::fromLatin1(nome));
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        return e;
    };
    // Both periods open on the whole of December 2006, 01/12/2006 to 31/12/2006, and not on the
    // current month.
    DtVi = criarData("DtVi", QDate(2006, 12, 1));
    DtVf = criarData("DtVf", QDate(2006, 12, 31));
    DtFi = criarData("DtFi", QDate(2006, 12, 1));
    DtFf = criarData("DtFf", QDate(2006, 12, 31));
    CheckQDV = new QCheckBox(QStringLiteral("Qualquer Data"), corpo());
    CheckQDV->setObjectName(QStringLiteral("CheckQDV"));
    CheckQDF = new QCheckBox(QStringLiteral("Qualquer Data"), corpo());
    CheckQDF->setObjectName(QStringLiteral("CheckQDF"));
    const auto periodo = [&](int linha, const QString &rotulo, QDateEdit *de, QDateEdit *ate, QCheckBox *qualquer) {
        auto *l = new QHBoxLayout;
        l->addWidget(de);
        l->addWidget(new QLabel(QStringLiteral("a"), corpo()));
        l->addWidget(ate);
        l->addWidget(qualquer);
        l->addStretch(1);
        g->addWidget(new QLabel(rotulo, corpo()), linha, 0);
        g->addLayout(l, linha, 1);
    };
    periodo(0, QStringLiteral("Período de Venda"), DtVi, DtVf, CheckQDV);
    periodo(1, QStringLiteral("Período de Faturamento"), DtFi, DtFf, CheckQDF);
    EditRca = new QLineEdit(corpo());
    EditRca->setObjectName(QStringLiteral("EditRca"));
    // Nine digits reach at most 999999999, which stays below the 32-bit integer limit of
    // 2147483647.
    EditRca->setMaxLength(9);
    EditRca->setFixedWidth(80);
    bbRca = CriarBotaoLista(corpo(), QStringLiteral("bbRca"));
    bbRca->setEnabled(true);
    EditRcaDes = CriarEditDescricao(corpo(), QStringLiteral("EditRcaDes"));
    // In the first statement :0 is the code typed, in the second a pattern for the name. Both join
    // rca, so a par row that is not a seller is neither described nor listed.
    VincularLookupCodigo(EditRca, bbRca, QStringLiteral("select pardes from par join Rca on rcaparcod=parcod and rcaparcod=:0 "),
                         QStringLiteral("select rcaparcod,pardes as Descrição from par join rca on rcaparcod=parcod and pardes like :0 order by pardes"),
                         {EditRcaDes});
    TCompCtrl::Create(EditRca)->SomenteNumeros();
    {
        auto *l = new QHBoxLayout;
        l->addWidget(EditRca);
        l->addWidget(bbRca);
        l->addWidget(EditRcaDes, 1);
        g->addWidget(new QLabel(QStringLiteral("Vendedor"), corpo()), 2, 0);
        g->addLayout(l, 2, 1);
    }
    cbOrdem = new QComboBox(corpo());
    cbOrdem->setObjectName(QStringLiteral("cbOrdem"));
    cbOrdem->setEditable(true);
    // Filtro casts the item's index to TFiltroRelMetaFat::Ordem, so these items must stay in the
    // order of that enum: "Cliente" is index 4 and becomes Ordem(4). A new item needs its enum
    // value at the same position.
    cbOrdem->addItems({QStringLiteral("Nenhum"), QStringLiteral("Data de Confirmação"), QStringLiteral("Data de Aprovação"),
                       QStringLiteral("Data de Faturamento"), QStringLiteral("Cliente"), QStringLiteral("Valor"), QStringLiteral("Nota Fiscal"),
                       QStringLiteral("Pedido")});
    g->addWidget(new QLabel(QStringLiteral("Ordenar por:"), corpo()), 3, 0);
    g->addWidget(cbOrdem, 3, 1);
    layout->addLayout(g);
    layout->addStretch(1);
    resize(620, 260);
}

void TFrmRelMetaFat::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    // The window can be shown more than once; the flag keeps the user's name from being appended
    // again on a later show.
    if (!m_legendaUsuario) {
        setWindowTitle(windowTitle() + QStringLiteral(" - [") + UsuarioLogado.toUpper() + u']');
        m_legendaUsuario = true;
    }
}

TFiltroRelMetaFat TFrmRelMetaFat::Filtro() const
{
    TFiltroRelMetaFat f;
    // The dates are copied even when "Qualquer Data" is ticked; the flag beside them tells the
    // reader of the filter whether they count.
    f.qualquerDataVenda = CheckQDV->isChecked();
    f.vendaDe = DtVi->date();
    f.vendaAte = DtVf->date();
    f.qualquerDataFaturamento = CheckQDF->isChecked();
    f.faturamentoDe = DtFi->date();
    f.faturamentoAte = DtFf->date();
    // A code that is refused throws from here into the wrapper of ToolButton1Click, before a query
    // has run.
    f.vendedor = CodigoFiltroDigitado(EditRca->text(), QStringLiteral("Vendedor"));
    // a typed text that is no item orders nothing
    const int i = cbOrdem->findText(cbOrdem->currentText());
    // findText gives -1 when there is no match, which becomes Nenhum; "Valor" is found at index 5
    // and becomes Ordem(5).
    f.ordem = i < 0 ? TFiltroRelMetaFat::Nenhum : TFiltroRelMetaFat::Ordem(i);
    return f;
}

void TFrmRelMetaFat::ToolButton1Click()
{
    ExecutarMostrandoErro([this] {
        // Read once, so that the rows and the seller in the heading come from the same criteria.
        const TFiltroRelMetaFat f = Filtro();
        const QList<TLinhaRelMetaFat> linhas = LerRelMetaFat(f);
        TCabecalhoRelMetaFat c;
        // The company is itself a row of par, found by its parcod just as a seller is.
        c.empresa = ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), EmpresaAtual));
        c.data = DataPorExtensoPedido(EmpresaAtual);
        c.comVendedor = f.vendedor > 0;
        // With rows at hand the seller's name comes from the first one and saves a query. With
        // none it is looked up, so a page without orders still names the seller chosen.
        if (c.comVendedor)
            c.vendedor = linhas.isEmpty() ? ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), f.vendedor))
                                          : linhas.first().rcades;
        // The lambda holds its own copies of heading and rows, so the drawing does not depend on
        // these locals. Copying the QList is cheap because Qt shares the data until it is changed.
        ExecutarRvSystemA4(QStringLiteral("Meta de Faturamento"), QPageLayout::Portrait,
                           [c, linhas](TPaginaDesenhada &pagina) { DesenharRelMetaFat(pagina, c, linhas); });
    });
}
