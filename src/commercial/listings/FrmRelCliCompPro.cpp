/*
 * Lets the user filter sales by period, product, customer, supplier and quantity, then prints or
 * exports the result. The constructor builds the controls and binds the code lookups; FormShow
 * sets the period from the server's date. Both printing and exporting first pass through
 * LerFiltro, which turns the typed texts into one filter or shows the refusal, and then do their
 * work inside ExecutarTratandoExcecao. Reading, totals and SQL text come from the VendasCliPro
 * functions, so the window itself holds only the controls and the last totals.
 */
#include "commercial/listings/FrmRelCliCompPro.h"

#include "commercial/listings/ControlesRelatorioVendas.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/ArquivoTextoExportacao.h"
#include "framework/output/FonteConsulta.h"
#include "framework/output/FormExportaArq.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/output/PlanilhaExcel.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TFrmRelCliCompPro::TFrmRelCliCompPro(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FrmRelCliCompPro"));
    setWindowTitle(QStringLiteral("Vendas Geral"));
    auto *layout = new QVBoxLayout(corpo());
    const BarraRelatorioVendas barra = CriarBarraRelatorioVendas(this, layout);
    ToolButton1 = barra.imprimir;
    tbExportar = barra.exportar;
    tbAjuda = barra.ajuda;
    tbSair = barra.sair;

    auto *g = new QGridLayout;
    int linha = 0;
    g->addWidget(new QLabel(QStringLiteral("Período"), corpo()), linha, 0);
    // The workstation's date is only a starting value; FormShow replaces it with the server's.
    const QDate hoje = QDate::currentDate();
    Dti = new QDateEdit(hoje, corpo());
    Dti->setObjectName(QStringLiteral("Dti"));
    Dtf = new QDateEdit(hoje, corpo());
    Dtf->setObjectName(QStringLiteral("Dtf"));
    for (QDateEdit *d : {Dti, Dtf}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    CheckQualquerData = new QCheckBox(QStringLiteral("Qualquer Data"), corpo());
    CheckQualquerData->setObjectName(QStringLiteral("CheckQualquerData"));
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(Dti);
    periodo->addWidget(new QLabel(QStringLiteral("a"), corpo()));
    periodo->addWidget(Dtf);
    periodo->addWidget(CheckQualquerData);
    periodo->addStretch(1);
    g->addLayout(periodo, linha++, 1);
    g->addWidget(new QLabel(QStringLiteral("Produto"), corpo()), linha, 0);
    auto *produto = LinhaCodigoRelatorioVendas(corpo(), EditPro, bbPro, EditProDes, "EditPro", "bbPro", "EditProDes");
    // Hidden edit that receives the first description value of the product lookup, ahead of
    // EditProDes. Filtro passes it on together with the product code, so the two must always
    // belong to the same product.
    Edit2 = new QLineEdit(corpo());
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setVisible(false);
    produto->addWidget(Edit2);
    g->addLayout(produto, linha++, 1);
    g->addWidget(new QLabel(QStringLiteral("Cliente"), corpo()), linha, 0);
    g->addLayout(LinhaCodigoRelatorioVendas(corpo(), EditCli, bbCli, EditCliDes, "EditCli", "bbCli", "EditCliDes"), linha++, 1);
    g->addWidget(new QLabel(QStringLiteral("Fornecedor"), corpo()), linha, 0);
    g->addLayout(LinhaCodigoRelatorioVendas(corpo(), EditForCod, bbFor, EditForDes, "EditForCod", "bbFor", "EditForDes"), linha++, 1);
    g->addWidget(new QLabel(QStringLiteral("Qtde Acima de :"), corpo()), linha, 0);
    Edit3 = new QLineEdit(corpo());
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setMaximumWidth(120);
    g->addWidget(Edit3, linha++, 1, Qt::AlignLeft);
    layout->addLayout(g);
    auto *tipo = new QGroupBox(QStringLiteral("Tipo"), corpo());
    tipo->setObjectName(QStringLiteral("RadioGroup1"));
    auto *t = new QHBoxLayout(tipo);
    RadioGroup1 = new QButtonGroup(tipo);
    const QStringList tipos{QStringLiteral("Clientes X Produtos"), QStringLiteral("Produtos X Clientes")};
    // The button ids are the list positions, and ToolButton1Click compares checkedId with 1 to
    // choose the report, so reordering the texts would swap the reports.
    for (int i = 0; i < tipos.size(); ++i) {
        auto *rb = new QRadioButton(tipos.at(i), tipo);
        RadioGroup1->addButton(rb, i);
        t->addWidget(rb);
    }
    // One button is checked from the start, so checkedId does not return -1 for an untouched
    // group.
    RadioGroup1->button(0)->setChecked(true);
    layout->addWidget(tipo);
    layout->addStretch(1);

    VincularLookupCodigo(EditCli, bbCli, SQLDescreverClienteRelatorioVendas(), SQLListarClienteRelatorioVendas(), {EditCliDes});
    // Both SELECTs require a row in fpe, so a typed code is described only if the list could offer
    // it too.
    VincularLookupCodigo(EditForCod, bbFor,
                         QStringLiteral("select pardes as fornecedor from par where parcod = :0 and exists (select 1 from fpe where fpeforparcod = parcod)"),
                         QStringLiteral("select parcod as fpeforparcod, pardes as fornecedor from par where pardes like :0 "
                                        "and exists (select 1 from fpe where fpeforparcod = parcod) order by pardes"),
                         {EditForDes});
    m_lookupProduto = VincularLookupCodigo(EditPro, bbPro, SQLProdutoVendasCliPro(false), SQLProdutoVendasCliPro(true), {Edit2, EditProDes});
    // the products listed are the supplier's when one is typed
    const auto produtosDoFornecedor = [this] {
        // An empty or non-numeric supplier becomes 0. Typing 15 makes the extra parameters the
        // company twice, then 15 twice; they are bound by position, so their order must follow the
        // placeholders of the product SELECTs.
        const int fornecedor = EditForCod->text().trimmed().toInt();
        m_lookupProduto->ParametrosAdicionais = {EmpresaAtual, EmpresaAtual, fornecedor, fornecedor};
    };
    // Run once by hand because textChanged fires only on a later change; without it the first
    // product lookup would have no extra parameters.
    produtosDoFornecedor();
    connect(EditForCod, &QLineEdit::textChanged, this, produtosDoFornecedor);
    // Emptying the product code also empties the hidden edit, so a value left from the earlier
    // product does not reach the filter.
    connect(EditPro, &QLineEdit::textChanged, this, [this] {
        if (EditPro->text().trimmed().isEmpty()) Edit2->clear();
    });

    connect(ToolButton1, &QPushButton::clicked, this, [this] { ToolButton1Click(); });
    connect(tbExportar, &QPushButton::clicked, this, [this] { tbExportarClick(); });
    resize(640, 320);
}

void TFrmRelCliCompPro::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    // The server's date replaces the local one each time the window is shown, which also discards
    // a period typed before.
    const QDate hoje = DataHoraServidor().date();
    Dti->setDate(hoje);
    Dtf->setDate(hoje);
    // The test for " - [" keeps a second showing from adding the user again: "Vendas Geral -
    // [USER]" stays as it is.
    if (!windowTitle().contains(QStringLiteral(" - ["))) setWindowTitle(windowTitle() + QStringLiteral(" - [") + UsuarioLogado.toUpper() + u']');
}

FiltroVendasCliPro TFrmRelCliCompPro::Filtro() const
{
    // Dates are passed even when "Qualquer Data" is checked; the flag goes along with them, and
    // the texts go in unconverted.
    return FiltroVendasCliProDigitado(CheckQualquerData->isChecked(), Dti->date(), Dtf->date(), EditPro->text(), Edit2->text(), EditCli->text(),
                                      EditForCod->text(), Edit3->text());
}

bool TFrmRelCliCompPro::LerFiltro(FiltroVendasCliPro &filtro) const
{
    try {
        // The assignment happens only once Filtro has returned, so a refusal leaves the caller's
        // filter unchanged. Only Excecao is caught here.
        filtro = Filtro();
        return true;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
}

bool TFrmRelCliCompPro::ToolButton1Click()
{
    FiltroVendasCliPro f;
    if (!LerFiltro(f)) return false;
    // Set to true only as the last step of the lambda. The early returns below leave just the
    // lambda, so an empty result ends with false.
    bool impresso = false;
    ExecutarTratandoExcecao([this, &impresso, &f] {
        QStringList nomes, valores;
        ParametrosVendasCliPro(f, nomes, valores);
        if (RadioGroup1->checkedId() == 1) {
            // These rows serve only to find out whether there is anything to print; the report is
            // given the filter's parameters, not the rows.
            if (LerProdutosVendasCliPro(f).isEmpty()) {
                MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
                return;
            }
            ImprimirRAV(QStringLiteral("RAV\\ProXCli.RAV"), nomes, valores);
        } else {
            // the totals are the sums of the very rows the page lists
            const QList<ClienteVendasCliPro> clientes = LerClientesVendasCliPro(f);
            if (clientes.isEmpty()) {
                MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
                return;
            }
            // Kept for ultimosTotais. Printing "Produtos X Clientes" or finding no customers does
            // not touch it, so the earlier totals remain.
            m_totais = TotalizarVendasCliPro(clientes);
            // Names and values pair up by position, so whatever is appended to one list must be
            // appended to the other in the same order.
            nomes << QStringLiteral("QtdeFinal") << QStringLiteral("ValorFinal");
            valores << FormatarNumero(QStringLiteral("#,##0.####"), m_totais.qtde) << FormatarNumero(QStringLiteral("#,##0.00"), m_totais.valor);
            ImprimirRAV(QStringLiteral("RAV\\CliXPro.RAV"), nomes, valores);
        }
        impresso = true;
    });
    return impresso;
}

QString TFrmRelCliCompPro::tbExportarClick()
{
    FiltroVendasCliPro f;
    if (!LerFiltro(f)) return {};
    // Stays empty when there are no rows, when the dialog is cancelled or when an exception ends
    // the lambda before the file is written.
    QString arquivo;
    ExecutarTratandoExcecao([&arquivo, &f] {
        const TFiltroSQL sql = SQLExportacaoVendasCliPro(f);
        const QString nome = NomeExportacaoVendasCliPro(f);
        TConsulta consulta(sql.sql);
        consulta.definirParametros(QVariant(sql.valores));
        consulta.abrir();
        // The source is built on the open query and used by the dialog and the writers, so both
        // must stay alive until the file is finished. Declared in this order, the source is
        // destroyed before the query.
        TFonteConsulta fonte(consulta);
        // Tested before the dialog opens, so the user is not asked for a file name when there is
        // nothing to write.
        if (fonte.vazia()) {
            MostrarMensagem(QStringLiteral("Não há o que ser Exportado!"), tmAdvertencia);
            return;
        }
        // The desktop path with the name derived from the filter is a proposal; the file is
        // written to the one the dialog returns.
        TFormExportaArq dialogo(fonte, PastaAreaTrabalho() + u'/' + nome);
        if (dialogo.exec() != QDialog::Accepted) return;
        // written aside and put in place whole
        if (dialogo.planilhaEscolhida()) GravarPlanilhaExcel(fonte, dialogo.arquivoEscolhido());
        else GravarArquivoTexto(fonte, dialogo.arquivoEscolhido());
        // Set after the writing, so a path is returned only for a file that was written without an
        // exception.
        arquivo = dialogo.arquivoEscolhido();
        MostrarMensagem(QStringLiteral("Exportação concluída.\r\n Arquivo: ") + nome + QStringLiteral(" gerado no Desktop"), tmInformacao);
    });
    return arquivo;
}
