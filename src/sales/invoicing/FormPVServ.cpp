/*
 * Holds one service invoice in m_nota and edits it through a window of four tabs: header with
 * instalments, services, linked merchandise invoices and the NF-e record. Novo, Alterar, Carregar
 * and giving up with Esc change m_nota or m_editando and then call mostrar(), which redraws every
 * field from m_nota and ends in atualizarBotoes(). Header edits travel the other way in
 * lerCampos(), run by Gravar and AdicionarNotas, while items, instalments and linked invoices are
 * changed straight in m_nota and reach the database with Gravar. m_mostrando marks a redraw in
 * progress, so that signals raised by filling the widgets are not taken for typing. The remembered
 * customer and service codes keep a second exit from the same edit from repeating its checks and
 * questions.
 */
#include "sales/invoicing/FormPVServ.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/forms/ConfirmacaoSaida.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "sales/invoicing/AberturaNFeServico.h"
#include "sales/invoicing/ClienteNotaServico.h"
#include "sales/invoicing/FormPVServBusca.h"
#include "sales/invoicing/LeituraNotaServico.h"
#include "sales/invoicing/MontagemJanelaPedido.h"
#include "sales/invoicing/ServicoPVServ.h"
#include "sales/orders/FormExc.h"
#include "sales/orders/RegrasPrazoCredito.h"
#include "sales/orders/FormExt.h"
#include "shell/ProgramasExternos.h"
#include "shell/DespachoRotinas.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QHash>
#include <tuple>

namespace {

// Starts with no rows: the mostrar methods insert them one by one. Selection is by whole row
// because the delete buttons work on currentRow(), and the row number doubles as the index into
// the matching list of m_nota.
QTableWidget *gradePVServ(const char *nome, const QStringList &titulos, QWidget *pai)
{
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->horizontalHeader()->setStretchLastSection(true);
    g->verticalHeader()->hide();
    return g;
}

// A QTableWidgetItem is editable from birth, so the flag is taken out unless the caller asks for
// it. The one column that asks is the instalment value, in mostrarParcelas.
QTableWidgetItem *celulaPVServ(const QString &texto, bool editavel = false)
{
    auto *c = new QTableWidgetItem(texto);
    if (!editavel) c->setFlags(c->flags() & ~Qt::ItemIsEditable);
    return c;
}

// Freight types of the combo, in its order.
const char *const kFretesPVServ[] = {"0", "1", "2", "9"};

} // namespace

// Builds the widgets first, then ties the lookups and signals to them, then the rights, and calls
// mostrar() last. That order matters: connect, VincularLookupCodigo and protegerAcao all take
// pointers filled in further up, and mostrar() writes to edits, labels and grids of the four tabs.
TFormPVServ::TFormPVServ(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormPVServ"));
    setWindowTitle(QStringLiteral("Notas de Serviço"));
    // The window deletes itself when closed, so whoever opened it must not keep using the pointer
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    definirKeyPreview(true);
    resize(980, 640);
    auto *layout = new QVBoxLayout(corpo());
    MontarBarraPedido(layout, corpo(),
                      {{&tbNovo, "tbNovo", QStringLiteral("&Novo")},
                       {&tbAlterar, "tbAlterar", QStringLiteral("&Alterar")},
                       {&tbGravar, "tbGravar", QStringLiteral("&Gravar")},
                       {&tbExcluir, "tbExcluir", QStringLiteral("&Excluir")},
                       {&tbBuscar, "tbBuscar", QStringLiteral("&Buscar")},
                       {&tbFaturar, "tbFaturar", QStringLiteral("&Faturar")},
                       {&tbEnviar, "tbEnviar", QStringLiteral("NFe")},
                       {&ToolButton5, "ToolButton5", QStringLiteral("Impr.Rasc.NF")},
                       {&tbNFse40, "tbNFse40", QStringLiteral("NFSe")},
                       {&tbSair, "tbSair", QStringLiteral("&Sair")}});

    auto *cab = new QHBoxLayout;
    LabelCadastro = new QLabel(corpo());
    LabelSituacao = new QLabel(corpo());
    LabelSituacao->setObjectName(QStringLiteral("LabelSituacao"));
    cab->addWidget(LabelCadastro);
    cab->addStretch();
    cab->addWidget(LabelSituacao);
    layout->addLayout(cab);

    PageControl = new QTabWidget(corpo());
    layout->addWidget(PageControl, 1);

    // "Nota": header, negotiation and observation
    auto *nota = new QWidget(PageControl);
    auto *ln = new QVBoxLayout(nota);
    auto *g = new QGridLayout;
    EditCliente = EdicaoPedido("EditCliente", nota, 90);
    LabelCliente = new QLabel(nota);
    EditOperacao = EdicaoPedido("EditOperacao", nota, 90);
    LabelOperacao = new QLabel(nota);
    EditCentroCusto = EdicaoPedido("EditCentroCusto", nota, 90);
    EditConta = EdicaoPedido("EditConta", nota, 90);
    EditNumero = EdicaoPedido("EditNumero", nota, 90);
    EditSerie = EdicaoPedido("EditSerie", nota, 40);
    EditArea = EdicaoPedido("EditArea", nota, 90);
    EditHoras = EdicaoPedido("EditHoras", nota, 90);
    cbFrete = new QComboBox(nota);
    cbFrete->setObjectName(QStringLiteral("cbFrete"));
    cbFrete->addItems({QStringLiteral("Emitente"), QStringLiteral("Destinatário"), QStringLiteral("Terceiros"), QStringLiteral("Sem Frete")});
    // Puts an edit, its list button and its description side by side as one cell of the grid. Tool
    // buttons get stretch 0 and keep their size; the other widgets share the width that is left.
    const auto juntos = [](QWidget *pai, std::initializer_list<QWidget *> ws) {
        auto *w = new QWidget(pai);
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        for (QWidget *x : ws) h->addWidget(x, qobject_cast<QToolButton *>(x) ? 0 : 1);
        return w;
    };
    bbCliente = BotaoListaPedido("bbCliente", nota);
    bbNovoCliente = BotaoListaPedido("bbNovoCliente", nota, QStringLiteral("+"));
    bbOPNF = BotaoListaPedido("bbOPNF", nota);
    bbCentroCusto = BotaoListaPedido("bbCentroCusto", nota);
    bbConta = BotaoListaPedido("bbConta", nota);
    EditCentroCustoDes = EdicaoPedido("EditCentroCustoDes", nota, 0, true);
    EditContaDes = EdicaoPedido("EditContaDes", nota, 0, true);
    // l is the next free row of the grid. Customer and operation take rows 0 and 1, their
    // descriptions spanning columns 2 to 6, and the customer's data takes row 2 across the same
    // seven columns, so the fields laid out further down start with l = 3.
    int l = 0;
    for (const auto &linha : {std::make_tuple(QStringLiteral("Cliente"), juntos(nota, {EditCliente, bbCliente, bbNovoCliente}), static_cast<QWidget *>(LabelCliente)),
                              std::make_tuple(QStringLiteral("Operação"), juntos(nota, {EditOperacao, bbOPNF}), static_cast<QWidget *>(LabelOperacao))}) {
        g->addWidget(new QLabel(std::get<0>(linha), nota), l, 0);
        g->addWidget(std::get<1>(linha), l, 1);
        g->addWidget(std::get<2>(linha), l, 2, 1, 5);
        ++l;
    }
    // the customer's CNPJ/CPF, trade name, credit limit and available credit
    EditCnpjCpf = EdicaoPedido("EditCnpjCpf", nota, 0, true);
    EditFantasia = EdicaoPedido("EditFantasia", nota, 0, true);
    EditLimite = EdicaoPedido("EditLimite", nota, 0, true);
    EditLimiteDisponivel = EdicaoPedido("EditLimiteDisponivel", nota, 0, true);
    {
        auto *dados = new QHBoxLayout;
        AdicionarRotulados(dados, nota,
                           {{QStringLiteral("CNPJ/CPF"), EditCnpjCpf},
                            {QStringLiteral("Fantasia"), EditFantasia},
                            {QStringLiteral("Limite"), EditLimite},
                            {QStringLiteral("Disponível"), EditLimiteDisponivel}},
                           1);
        g->addLayout(dados, l, 0, 1, 7);
        ++l;
    }
    QWidget *centro = juntos(nota, {EditCentroCusto, bbCentroCusto, EditCentroCustoDes});
    QWidget *conta = juntos(nota, {EditConta, bbConta, EditContaDes});
    EditTransportadora = EdicaoPedido("EditTransportadora", nota, 90);
    EditVeiculo = EdicaoPedido("EditVeiculo", nota, 90);
    EditTransportadoraDes = EdicaoPedido("EditTransportadoraDes", nota, 0, true);
    EditVeiculoDes = EdicaoPedido("EditVeiculoDes", nota, 0, true);
    bbTransportadora = BotaoListaPedido("bbTransportadora", nota);
    bbVeiculo = BotaoListaPedido("bbVeiculo", nota);
    QWidget *transportadora = juntos(nota, {EditTransportadora, bbTransportadora, EditTransportadoraDes});
    QWidget *veiculo = juntos(nota, {EditVeiculo, bbVeiculo, EditVeiculoDes});
    const QList<QPair<QString, QWidget *>> campos = {{QStringLiteral("Centro de Custo"), centro}, {QStringLiteral("Conta"), conta},
                                                     {QStringLiteral("Transportadora"), transportadora}, {QStringLiteral("Veículo"), veiculo},
                                                     {QStringLiteral("Número"), EditNumero},           {QStringLiteral("Série"), EditSerie},
                                                     {QStringLiteral("Área Trabalhada"), EditArea},     {QStringLiteral("Horas Trabalhadas"), EditHoras},
                                                     {QStringLiteral("Frete"), cbFrete}};
    // Three fields to a row, each taking a label column and a widget column. With l = 3, Número (i
    // = 4) lands in row 4, label in column 2 and edit in column 3; Frete (i = 8) lands in row 5,
    // columns 4 and 5. A field inserted in the list moves the ones after it.
    for (int i = 0; i < campos.size(); ++i) {
        g->addWidget(new QLabel(campos[i].first, nota), l + i / 3, (i % 3) * 2);
        g->addWidget(campos[i].second, l + i / 3, (i % 3) * 2 + 1);
    }
    ln->addLayout(g);
    auto *neg = new QGroupBox(QStringLiteral("Negociação"), nota);
    auto *lneg = new QVBoxLayout(neg);
    auto *lp = new QHBoxLayout;
    EditQtParcelas = EdicaoPedido("EditQtParcelas", neg, 50);
    EditIntervalo = EdicaoPedido("EditIntervalo", neg, 50);
    EditIntervalo->setText(QStringLiteral("30"));
    EditTipoCobranca = EdicaoPedido("EditTipoCobranca", neg, 60);
    // The first due date starts 30 days from the workstation's date, in step with the interval of
    // 30 suggested just above. Both are starting values that the user can change before Gerar.
    EditPrimeiroVenc = new QDateEdit(QDate::currentDate().addDays(30), neg);
    EditPrimeiroVenc->setObjectName(QStringLiteral("EditPrimeiroVenc"));
    EditPrimeiroVenc->setCalendarPopup(true);
    bbGerarParcelas = new QPushButton(QStringLiteral("Gerar"), neg);
    bbGerarParcelas->setObjectName(QStringLiteral("bbGerarParcelas"));
    bbExcluirParcela = new QPushButton(QStringLiteral("Excluir Parcela"), neg);
    bbExcluirParcela->setObjectName(QStringLiteral("bbExcluirParcela"));
    bbTipoCobranca = BotaoListaPedido("bbTipoCobranca", neg);
    EditTipoCobrancaDes = EdicaoPedido("EditTipoCobrancaDes", neg, 0, true);
    AdicionarRotulados(lp, neg,
                       {{QStringLiteral("Qt. Parcelas"), EditQtParcelas},
                        {QStringLiteral("Intervalo"), EditIntervalo},
                        {QStringLiteral("Tipo Cobr."), juntos(neg, {EditTipoCobranca, bbTipoCobranca, EditTipoCobrancaDes})},
                        {QStringLiteral("Dt. Venc."), EditPrimeiroVenc}});
    lp->addWidget(bbGerarParcelas);
    lp->addWidget(bbExcluirParcela);
    lp->addStretch();
    lneg->addLayout(lp);
    GridParcelas = gradePVServ("GridParcelas", {QStringLiteral("Parc."), QStringLiteral("Tipo Cobr."), QStringLiteral("Valor"), QStringLiteral("Vencimento")}, neg);
    lneg->addWidget(GridParcelas);
    auto *totais = new QHBoxLayout;
    LabelTotalLancado = new QLabel(QStringLiteral("Total Lançado: 0,00"), neg);
    LabelTotalLancado->setObjectName(QStringLiteral("LabelTotalLancado"));
    LabelDiferenca = new QLabel(QStringLiteral("Diferença: 0,00"), neg);
    LabelDiferenca->setObjectName(QStringLiteral("LabelDiferenca"));
    totais->addWidget(LabelTotalLancado);
    totais->addWidget(LabelDiferenca);
    totais->addStretch();
    lneg->addLayout(totais);
    ln->addWidget(neg, 1);
    LabelObservacao = new QLabel(QStringLiteral("Observação"), nota);
    LabelObservacao->setObjectName(QStringLiteral("LabelObservacao"));
    ln->addWidget(LabelObservacao);
    MemoObs = new QPlainTextEdit(nota);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    MemoObs->setMaximumHeight(70);
    ln->addWidget(MemoObs);
    PageControl->addTab(nota, QStringLiteral("Nota"));

    // "Itens da Nota"
    auto *itens = new QWidget(PageControl);
    auto *li = new QVBoxLayout(itens);
    auto *le = new QHBoxLayout;
    EditServico = EdicaoPedido("EditServico", itens, 80);
    LabelServico = new QLabel(itens);
    EditQtde = EdicaoPedido("EditQtde", itens, 80);
    EditVlTotal = EdicaoPedido("EditVlTotal", itens, 100);
    EditObsItem = EdicaoPedido("EditObsItem", itens);
    EditVlUnit = EdicaoPedido("EditVlUnit", itens, 90);
    EditPrestador = EdicaoPedido("EditPrestador", itens, 70);
    EditDataPrestacao = EdicaoPedido("EditDataPrestacao", itens, 90);
    // With this mask the edit's text is never quite empty: the slashes stay even when no digit was
    // typed. AdicionarItem therefore removes them before it decides whether a date was given.
    EditDataPrestacao->setInputMask(QStringLiteral("99/99/9999"));
    EditCnae = EdicaoPedido("EditCnae", itens, 90);
    EditItemLC = EdicaoPedido("EditItemLC", itens, 70);
    EditCodTribMun = EdicaoPedido("EditCodTribMun", itens, 90);
    bbAdicionarItem = new QPushButton(QStringLiteral("Adicionar"), itens);
    bbAdicionarItem->setObjectName(QStringLiteral("bbAdicionarItem"));
    bbExcluirItem = new QPushButton(QStringLiteral("Excluir Item"), itens);
    bbExcluirItem->setObjectName(QStringLiteral("bbExcluirItem"));
    bbServico = BotaoListaPedido("bbServico", itens);
    AdicionarRotulados(le, itens,
                       {{QStringLiteral("Serviço"), EditServico},
                        {QString(), bbServico},
                        {QString(), LabelServico},
                        {QStringLiteral("Quantidade"), EditQtde},
                        {QStringLiteral("Vl.Total"), EditVlTotal},
                        {QStringLiteral("Vl.Unit"), EditVlUnit},
                        {QStringLiteral("Obs."), EditObsItem}});
    le->addWidget(bbAdicionarItem);
    le->addWidget(bbExcluirItem);
    li->addLayout(le);
    // the provider, the date of performance and, in the Federal District, the municipal codes
    auto *le2 = new QHBoxLayout;
    // Asked once, when the window is built, from the state of the current company's municipality.
    // Outside the Federal District the CNAE, list item and municipal taxation edits are still
    // created and just hidden, so the code that reads, clears or enables them needs no test for
    // null.
    const bool distritoFederal =
        ValorTexto(SelecionarValor(QStringLiteral("select munufsigla from par join mun on parmuncod = muncod where parcod = :0"), EmpresaAtual))
            .trimmed()
            .toUpper() == QLatin1String("DF");
    // each with its list button and description: the provider among the suppliers not inactive,
    // the CNAE, the items of the list of services (of the CNAE typed, when one is) and the
    // municipal taxation codes
    const auto lookupItem = [itens, le2](const QString &rotulo, QLineEdit *codigo, QToolButton *&botao, QLineEdit *&descricao, bool soDF,
                                         bool mostrar) {
        auto *l = new QLabel(rotulo, itens);
        botao = BotaoListaPedido(QStringLiteral("bb") + codigo->objectName().mid(4), itens);
        descricao = EdicaoPedido(codigo->objectName() + QStringLiteral("Des"), itens, 0, true);
        for (QWidget *w : std::initializer_list<QWidget *>{l, codigo, botao, descricao}) {
            le2->addWidget(w);
            if (soDF && !mostrar) w->hide();
        }
    };
    lookupItem(QStringLiteral("Prestador"), EditPrestador, bbPrestador, EditPrestadorDes, false, true);
    EditAreaItem = EdicaoPedido("EditAreaItem", itens, 80);
    le2->addWidget(new QLabel(QStringLiteral("Área"), itens));
    le2->addWidget(EditAreaItem);
    le2->addWidget(new QLabel(QStringLiteral("Data da Prestação"), itens));
    le2->addWidget(EditDataPrestacao);
    lookupItem(QStringLiteral("CNAE"), EditCnae, bbCnae, EditCnaeDes, true, distritoFederal);
    lookupItem(QStringLiteral("Item LC"), EditItemLC, bbItemLC, EditItemLCDes, true, distritoFederal);
    lookupItem(QStringLiteral("Cod. Tributação Municipal"), EditCodTribMun, bbCodTribMun, EditCodTribMunDes, true, distritoFederal);
    VincularLookupCodigo(EditPrestador, bbPrestador, QStringLiteral("select pardes from forn join par on forparcod = parcod where forparcod = :0 and parsit <> 'I'"),
                         QStringLiteral("select forparcod as Código, pardes as Descrição, parfan as Fantasia from forn join par on forparcod = parcod "
                                        "where pardes like :0 and parsit <> 'I' order by pardes"),
                         {EditPrestadorDes});
    // The CNAE, the list item and the municipal code are kept as text in the item, not turned into
    // numbers, so the digits-only rule of the lookup is switched off for the three of them.
    VincularLookupCodigo(EditCnae, bbCnae, QStringLiteral("select cnaedes from cnae where cnaecod = :0"),
                         QStringLiteral("select cnaecod as Código, cnaedes as Descrição from cnae where cnaedes like :0 order by cnaedes"), {EditCnaeDes})
        ->SomenteNumeros = false;
    // The SQL is put together on each lookup, because the filter depends on what the CNAE edit
    // holds at that moment. With a CNAE typed both queries gain a second parameter, :1; without
    // one they have just :0.
    TCriadorLookup *itemLista = TCriadorLookup::Create(EditItemLC, {EditItemLCDes}, bbItemLC, [this](QWidget *, int tipo, QString &sql) {
        const QString doCnae = EditCnae->text().trimmed().isEmpty() ? QString() : QStringLiteral(" and itemlistaservcnaecod = :1");
        sql = tipo == slDescricao ? QStringLiteral("select itemlistaservdes from itemlistaserv where itemlistaservcod = :0") + doCnae
                                  : QStringLiteral("select itemlistaservcod as Código, itemlistaservdes as Descrição from itemlistaserv "
                                                   "where itemlistaservdes like :0") +
                                        doCnae + QStringLiteral(" order by itemlistaservdes");
    });
    itemLista->SomenteNumeros = false;
    // Keeps the extra parameters in step with the SQL built above: one value when the CNAE is
    // filled, none when it is blank, both sides testing the same trimmed text. If they disagreed,
    // :1 would be left without a value or a value without a place. textChanged is used because it
    // also fires when SairServico fills the CNAE by code, which editingFinished does not.
    connect(EditCnae, &QLineEdit::textChanged, this, [this, itemLista] {
        const QString cnae = EditCnae->text().trimmed();
        itemLista->ParametrosAdicionais = cnae.isEmpty() ? QVariantList{} : QVariantList{cnae};
    });
    VincularLookupCodigo(EditCodTribMun, bbCodTribMun, QStringLiteral("select tribmundes from tribmun where tribmuncod = :0"),
                         QStringLiteral("select tribmuncod as Código, tribmundes as Descrição from tribmun where tribmundes like :0 order by tribmundes"),
                         {EditCodTribMunDes})
        ->SomenteNumeros = false;
    le2->addStretch();
    li->addLayout(le2);
    GridItens = gradePVServ("GridItens", {QStringLiteral("Dt.Lanc"), QStringLiteral("Código"), QStringLiteral("Serviço"), QStringLiteral("Vl.Venda"),
                                          QStringLiteral("Área"), QStringLiteral("Qtde"), QStringLiteral("Obs.:"), QStringLiteral("Prestador")},
                            itens);
    li->addWidget(GridItens, 1);
    PageControl->addTab(itens, QStringLiteral("Itens da Nota"));

    // "NFE's Referenciadas": the merchandise invoices linked to it
    auto *refs = new QWidget(PageControl);
    auto *lr = new QVBoxLayout(refs);
    GridNotas = gradePVServ("GridNotas", {QStringLiteral("Código"), QStringLiteral("Número"), QStringLiteral("Série"), QStringLiteral("Emissão"),
                                          QStringLiteral("Valor"), QStringLiteral("Protocolo")},
                            refs);
    lr->addWidget(GridNotas);
    bbIncluirNotas = new QPushButton(QStringLiteral("Adicionar Notas"), refs);
    bbIncluirNotas->setObjectName(QStringLiteral("bbIncluirNotas"));
    lr->addWidget(bbIncluirNotas, 0, Qt::AlignLeft);
    PageControl->addTab(refs, QStringLiteral("NFE's Referenciadas"));

    // "Dados Sefaz": the NF-e record, read-only
    auto *sefaz = new QWidget(PageControl);
    auto *ls = new QFormLayout(sefaz);
    LabelChave = new QLabel(sefaz);
    LabelProtocolo = new QLabel(sefaz);
    LabelRecebimento = new QLabel(sefaz);
    LabelMensagem = new QLabel(sefaz);
    ls->addRow(QStringLiteral("Chave"), LabelChave);
    ls->addRow(QStringLiteral("Protocolo"), LabelProtocolo);
    ls->addRow(QStringLiteral("Recebimento"), LabelRecebimento);
    ls->addRow(QStringLiteral("Mensagem"), LabelMensagem);
    PageControl->addTab(sefaz, QStringLiteral("Dados Sefaz"));

    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(new QLabel(QStringLiteral("Total"), corpo()));
    EditTotal = EdicaoPedido("EditTotal", corpo(), 120, true);
    rodape->addWidget(EditTotal);
    layout->addLayout(rodape);

    connect(tbNovo, &QPushButton::clicked, this, &TFormPVServ::Novo);
    connect(tbAlterar, &QPushButton::clicked, this, &TFormPVServ::Alterar);
    connect(tbGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    connect(tbExcluir, &QPushButton::clicked, this, &TFormPVServ::Excluir);
    connect(tbBuscar, &QPushButton::clicked, this, &TFormPVServ::Buscar);
    connect(tbFaturar, &QPushButton::clicked, this, &TFormPVServ::Faturar);
    connect(tbEnviar, &QPushButton::clicked, this, &TFormPVServ::EnviarNFe);
    connect(ToolButton5, &QPushButton::clicked, this, &TFormPVServ::ImprimirRascunho);
    connect(tbNFse40, &QPushButton::clicked, this, &TFormPVServ::ExecutarNFSe);
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    connect(bbAdicionarItem, &QPushButton::clicked, this, &TFormPVServ::AdicionarItem);
    connect(EditCliente, &QLineEdit::editingFinished, this, &TFormPVServ::EscolherCliente);
    connect(bbCliente, &QToolButton::clicked, this, &TFormPVServ::ListarClientes);
    connect(bbNovoCliente, &QToolButton::clicked, this, [] { ExecutarTratandoExcecao([] { AbrirRotinaPorChave(QStringLiteral("formcli")); }); });
    connect(bbServico, &QToolButton::clicked, this, &TFormPVServ::ListarServicos);
    connect(bbOPNF, &QToolButton::clicked, this, &TFormPVServ::ListarOperacoes);
    // Lets eventFilter see the space key in these two edits, where it opens the list. The unit
    // value and the date of performance are added further down for their focus events.
    for (QLineEdit *e : {EditCliente, EditServico}) e->installEventFilter(this);
    // the operations of service type of the company, active; typed, only described
    m_lookupOperacao = VincularLookupCodigo(
        EditOperacao, bbOPNF,
        QStringLiteral("select opnfdes || ' - ' || opnfsta, opnfsta from opnf where opnfcod = :0 and opnftopnfcod = 'SE' and opnfsit = 'A' "
                       "and exists (select 1 from eol where eolopnfcod = opnfcod and eolempparcod = :1)"),
        QStringLiteral("select opnfcod, opnfdes || ' - ' || opnfsta as Descrição, opnfsta from opnf where opnfdes || ' - ' || opnfsta like :0 "
                       "and opnftopnfcod = 'SE' and opnfsit = 'A' and exists (select 1 from eol where eolopnfcod = opnfcod and eolempparcod = :1) "
                       "order by 2"),
        {LabelOperacao});
    // The company is the :1 of both queries above; :0 is the code typed or the text searched for.
    m_lookupOperacao->ParametrosAdicionais = {EmpresaAtual};
    // Whether number and series can be typed depends on the nature of the operation in the edit,
    // so the buttons and fields are worked out again as soon as the user leaves it.
    connect(EditOperacao, &QLineEdit::editingFinished, this, &TFormPVServ::atualizarBotoes);
    // the cost centres of the company's last level
    VincularLookupCodigo(EditCentroCusto, bbCentroCusto,
                         QStringLiteral("select cc_descricao from centro_custo where cc_id = :0 "
                                        "and cc_nivel = (select conf_nivel_maximo_cc from conf where confempparcod = :1)"),
                         QStringLiteral("select cc_id, cc_descricao as Descrição from centro_custo where cc_descricao like :0 "
                                        "and cc_nivel = (select conf_nivel_maximo_cc from conf where confempparcod = :1) order by cc_descricao"),
                         {EditCentroCustoDes})
        ->ParametrosAdicionais = {EmpresaAtual};
    VincularLookupCodigo(EditConta, bbConta,
                         QStringLiteral("select conta_descricao from conta join grupo_conta on gc_id = conta_gc_id where conta_id = :0 "
                                        "and conta_status <> 'I'"),
                         QStringLiteral("select conta_id as ID, conta_descricao as Descricao, conta_codigo as Codigo, gc_descricao as Grupo "
                                        "from conta join grupo_conta on gc_id = conta_gc_id where conta_descricao like :0 and conta_status <> 'I' "
                                        "order by conta_descricao"),
                         {EditContaDes});
    VincularLookupCodigo(EditTransportadora, bbTransportadora,
                         QStringLiteral("select pardes from forn join par on forparcod = parcod where forparcod = :0 and fortforcod = 'TR' "
                                        "and parsit <> 'I'"),
                         QStringLiteral("select forparcod, pardes as Descrição from forn join par on forparcod = parcod where pardes like :0 "
                                        "and fortforcod = 'TR' and parsit <> 'I' order by pardes"),
                         {EditTransportadoraDes});
    VincularLookupCodigo(EditVeiculo, bbVeiculo, QStringLiteral("select veides as Descricao from vei where veicod = :0"),
                         QStringLiteral("select veicod, veides as Descricao from vei where veides like :0 order by veides"), {EditVeiculoDes});
    VincularLookupCodigo(EditTipoCobranca, bbTipoCobranca, QStringLiteral("select tcdes from tc where tccod = :0"),
                         QStringLiteral("select tccod, tcdes as Descrição from tc where tcdes like :0 order by tcdes"), {EditTipoCobrancaDes});
    connect(EditServico, &QLineEdit::editingFinished, this, &TFormPVServ::SairServico);
    connect(EditVlUnit, &QLineEdit::editingFinished, this, &TFormPVServ::sairValorUnitario);
    for (QLineEdit *e : {EditVlUnit, EditDataPrestacao}) e->installEventFilter(this);
    // currentRow() is -1 when no row is selected. ExcluirItem tests the range itself, as do
    // ExcluirParcela and RemoverNota, so the signal can pass the row on unchecked.
    connect(bbExcluirItem, &QPushButton::clicked, this, [this] { ExcluirItem(GridItens->currentRow()); });
    connect(bbGerarParcelas, &QPushButton::clicked, this, &TFormPVServ::GerarParcelas);
    connect(bbExcluirParcela, &QPushButton::clicked, this, [this] { ExcluirParcela(GridParcelas->currentRow()); });
    // cellChanged fires for cells written by code as well as for typed ones. mostrarParcelas
    // raises m_mostrando while it fills the grid so that parcelaEditada can tell the two apart.
    connect(GridParcelas, &QTableWidget::cellChanged, this, &TFormPVServ::parcelaEditada);
    connect(bbIncluirNotas, &QPushButton::clicked, this, &TFormPVServ::AdicionarNotas);
    connect(GridNotas, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { RemoverNota(linha); });
    // billing issues the invoice of the service; the rows of the typed invoice reach the
    // database with its save, so they follow the save's right
    protegerAcao(tbFaturar, TDireito::Incluir);
    for (QPushButton *b : {bbAdicionarItem, bbExcluirItem, bbGerarParcelas, bbExcluirParcela, bbIncluirNotas})
        protegerAcao(b, TDireito::Gravar);
    m_nota.empresa = EmpresaAtual;
    mostrar();
}

// An invoice with a code was saved before, so changing it needs the right to alter; one without a
// code is still to be inserted. Gravar and the actions on items, instalments and linked invoices
// ask for this same right.
TDireito TFormPVServ::direitoEdicao() const { return m_nota.servcod > 0 ? TDireito::Alterar : TDireito::Incluir; }

// No code typed becomes 0, which the rest of the window reads as "none". CodigoDigitado gets the
// field's name along with the text, and the callers stand inside a try for Excecao.
int TFormPVServ::inteiro(QLineEdit *e, const QString &nome) const
{
    return CodigoDigitado(e->text(), nome).value_or(0);
}

// Takes just the header into m_nota. Items, instalments, linked invoices and the customer's
// default plan and charge type are already there, put in by their own methods. An exception
// halfway leaves the fields read so far in m_nota, which does no harm to the edits: they still
// show what was typed and are read again next time.
void TFormPVServ::lerCampos()
{
    m_nota.empresa = EmpresaAtual;
    m_nota.cliente = inteiro(EditCliente, QStringLiteral("Cliente"));
    m_nota.operacao = inteiro(EditOperacao, QStringLiteral("Operação"));
    m_nota.centroCusto = inteiro(EditCentroCusto, QStringLiteral("Centro de custo"));
    m_nota.conta = inteiro(EditConta, QStringLiteral("Conta"));
    m_nota.transportadora = inteiro(EditTransportadora, QStringLiteral("Transportadora"));
    m_nota.veiculo = inteiro(EditVeiculo, QStringLiteral("Veículo"));
    m_nota.numero = inteiro(EditNumero, QStringLiteral("Número"));
    m_nota.serie = EditSerie->text().trimmed();
    m_nota.areaTrabalhada = TextoParaValor(EditArea->text());
    m_nota.horasTrabalhadas = TextoParaValor(EditHoras->text());
    // The combo's position picks the code from the table, so the two lists must keep the same
    // order: position 3, "Sem Frete", gives "9". qBound turns the -1 of a combo with nothing
    // selected into position 0 and keeps the index inside the table's four entries.
    m_nota.tipoFrete = QString::fromLatin1(kFretesPVServ[qBound(0, cbFrete->currentIndex(), 3)]);
    m_nota.observacao = MemoObs->toPlainText();
}

// Redraws the whole window from m_nota, looking up the descriptions in the database. Whatever was
// typed in the header and not yet read by lerCampos is overwritten, so the actions on items,
// instalments and linked invoices call just their own mostrar method and leave the header alone.
void TFormPVServ::mostrar()
{
    m_mostrando = true;
    auto numero = [](int v) { return v > 0 ? QString::number(v) : QString(); };
    EditCliente->setText(numero(m_nota.cliente));
    // The customer shown counts as already checked. Without this, the first exit from the edit of
    // a loaded invoice would run the blocking check and its questions for a customer nobody
    // changed.
    m_clienteLembrado = m_nota.cliente;
    LabelCliente->setText(m_nota.cliente > 0 ? ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), m_nota.cliente))
                                             : QString());
    mostrarDadosCliente(m_nota.cliente);
    EditOperacao->setText(numero(m_nota.operacao));
    LabelOperacao->setText(m_nota.operacao > 0
                               ? ValorTexto(SelecionarValor(QStringLiteral("select opnfdes || ' - ' || coalesce(opnfsta, '') from opnf where opnfcod = :0"),
                                                            m_nota.operacao))
                               : QString());
    EditCentroCusto->setText(numero(m_nota.centroCusto));
    EditConta->setText(numero(m_nota.conta));
    EditTransportadora->setText(numero(m_nota.transportadora));
    EditVeiculo->setText(numero(m_nota.veiculo));
    EditTransportadoraDes->setText(m_nota.transportadora > 0
                                       ? ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), m_nota.transportadora))
                                       : QString());
    EditVeiculoDes->setText(m_nota.veiculo > 0 ? ValorTexto(SelecionarValor(QStringLiteral("select veides from vei where veicod = :0"), m_nota.veiculo))
                                               : QString());
    EditCentroCustoDes->setText(m_nota.centroCusto > 0 ? ValorTexto(SelecionarValor(QStringLiteral("select cc_descricao from centro_custo where cc_id = :0"),
                                                                                     m_nota.centroCusto))
                                                       : QString());
    EditContaDes->setText(m_nota.conta > 0 ? ValorTexto(SelecionarValor(QStringLiteral("select conta_descricao from conta where conta_id = :0"), m_nota.conta))
                                           : QString());
    EditNumero->setText(numero(m_nota.numero));
    EditSerie->setText(m_nota.serie);
    EditArea->setText(m_nota.areaTrabalhada.paraTextoBR(2));
    EditHoras->setText(m_nota.horasTrabalhadas.paraTextoBR(2));
    // Turns the stored freight code back into a position in the combo, the reverse of lerCampos:
    // "9" selects position 3. A code that is not in the table, or none at all, shows position 0.
    int frete = 0;
    for (int i = 0; i < 4; ++i)
        if (m_nota.tipoFrete == QLatin1String(kFretesPVServ[i])) frete = i;
    cbFrete->setCurrentIndex(frete);
    MemoObs->setPlainText(m_nota.observacao);
    // an invoice with an observation says so
    LabelObservacao->setText(m_nota.observacao.trimmed().isEmpty() ? QStringLiteral("Observação") : QStringLiteral("Observação - NOVA OBSERVAÇÃO"));
    // A situation without an entry here is shown by its code, through the second argument of
    // value(). Invoice 15 in "FT" reads "Código: 15   Situação: FATURADO"; one in "EX" would read
    // "Situação: EX".
    static const QHash<QString, QString> situacoes = {{QStringLiteral("AA"), QStringLiteral("ABERTO")},
                                                      {QStringLiteral("SA"), QStringLiteral("ENTRADA")},
                                                      {QStringLiteral("FT"), QStringLiteral("FATURADO")}};
    LabelSituacao->setText(m_nota.servcod > 0 ? QStringLiteral("Código: %1   Situação: %2").arg(m_nota.servcod).arg(situacoes.value(m_nota.situacao, m_nota.situacao))
                                              : QString());
    mostrarItens();
    mostrarParcelas();
    mostrarSefaz();
    mostrarNotas();
    m_mostrando = false;
    atualizarBotoes();
}

// Fills the grid in the order of m_nota.itens, since ExcluirItem uses the row as the index. It
// does not touch the header, so it can run in the middle of typing.
void TFormPVServ::mostrarItens()
{
    // The earlier value is put back at the end instead of false, because mostrar() calls this with
    // the flag already raised and still has grids to fill afterwards. mostrarParcelas does the
    // same.
    const bool antes = m_mostrando;
    m_mostrando = true;
    GridItens->setRowCount(0);
    for (const TItemNotaServico &i : m_nota.itens) {
        const int r = GridItens->rowCount();
        GridItens->insertRow(r);
        // the date of performance, or the invoice's launch date
        const QDate data = i.dataPrestacao.isValid() ? i.dataPrestacao : m_nota.lancamento;
        const QStringList textos = {data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                                    QString::number(i.servico),
                                    ValorTexto(SelecionarValor(QStringLiteral("select proservdes from proserv where proservcod = :0"), i.servico)),
                                    i.total.paraTextoBR(2),
                                    i.area.paraTextoBR(2),
                                    i.quantidade.paraTextoBR(2),
                                    i.observacao,
                                    i.prestador > 0 ? QString::number(i.prestador) : QString()};
        for (int c = 0; c < textos.size(); ++c) GridItens->setItem(r, c, celulaPVServ(textos.at(c)));
    }
    EditTotal->setText(m_nota.Total().paraTextoBR(2));
    m_mostrando = antes;
    mostrarParcelas();   // the difference follows the total
}

// Adds a row for each linked invoice even when the query finds nothing for it; that row then has
// no cells. The rows thus stay matched with m_nota.notasReferenciadas, which RemoverNota relies on
// when it removes by row.
void TFormPVServ::mostrarNotas()
{
    GridNotas->setRowCount(0);
    for (int nf : m_nota.notasReferenciadas) {
        const QVariantList v = SelecionarValor(QStringLiteral("select nfcod, nfnum, nfserie, to_char(nfdtemi, 'DD/MM/YYYY'), nfvl, "
                                                              "coalesce(nfe_infprot_nprot, '') from nf left join nfe on nfenfcod = nfcod where nfcod = :0"),
                                               nf)
                                   .toList();
        const int r = GridNotas->rowCount();
        GridNotas->insertRow(r);
        for (int c = 0; c < v.size() && c < 6; ++c) GridNotas->setItem(r, c, celulaPVServ(v.at(c).toString()));
    }
}

// Draws the instalments in list order, because parcelaEditada and ExcluirParcela turn the row back
// into an index. The value cell can be edited just while m_editando is set, so a change of that
// flag has to be followed by a redraw, as Alterar does through mostrar().
void TFormPVServ::mostrarParcelas()
{
    const bool antes = m_mostrando;
    m_mostrando = true;
    GridParcelas->setRowCount(0);
    for (const TParcelaNotaServico &p : m_nota.parcelas) {
        const int r = GridParcelas->rowCount();
        GridParcelas->insertRow(r);
        GridParcelas->setItem(r, 0, celulaPVServ(QString::number(p.numero)));
        GridParcelas->setItem(r, 1, celulaPVServ(QString::number(p.tipoCobranca)));
        GridParcelas->setItem(r, 2, celulaPVServ(p.valor.paraTextoBR(2), m_editando));
        GridParcelas->setItem(r, 3, celulaPVServ(p.vencimento.toString(QStringLiteral("dd/MM/yyyy"))));
    }
    // the instalments typed against the invoice's total
    Decimal lancado;
    for (const TParcelaNotaServico &p : m_nota.parcelas) lancado += p.valor;
    // The difference is the total less the instalments. For a total of 1000,00 and two instalments
    // of 333,33 the labels show 666,66 and 333,34; instalments above the total give a negative
    // difference. It is shown as information, and nothing here refuses it.
    LabelTotalLancado->setText(QStringLiteral("Total Lançado: ") + lancado.paraTextoBR(2));
    LabelDiferenca->setText(QStringLiteral("Diferença: ") + (m_nota.Total() - lancado).paraTextoBR(2));
    m_mostrando = antes;
}

// Runs when the user leaves the customer edit and after a choice in the list. A customer that
// passes the blocking check gets its name, data and default terms shown; one that does not is
// cleared from the edit. The code itself enters m_nota later, in lerCampos.
void TFormPVServ::EscolherCliente()
{
    if (!m_editando || m_mostrando) return;
    const int cliente = EditCliente->text().trimmed().toInt();
    // The same customer as last time needs no new check, so passing through the edit again costs
    // no query and asks nothing.
    if (cliente == m_clienteLembrado) return;
    // An empty edit, or text that is no number, converts to 0 and counts as no customer: the
    // description and the data are cleared without a message, leaving it possible to go on and
    // fill in the rest.
    if (cliente <= 0) {
        m_clienteLembrado = 0;
        LabelCliente->clear();
        mostrarDadosCliente(0);
        return;
    }
    // taken at once: the questions below move the focus, and the edit's exit must not ask again
    m_clienteLembrado = cliente;
    const TBloqueioClienteServico b = VerificarBloqueioClienteServico(cliente, EmpresaAtual);
    // A blocked customer goes through on one condition: the block admits negotiation and the user
    // answers yes. The question is asked just when negotiation is admitted; otherwise the reason
    // is shown directly, followed by the customer's analysis window.
    if (b.bloqueado && !(b.aceitaNegociacao && MostrarMensagem(PerguntaNegociacaoClienteServico, tmConfirmacao) == mrYes)) {
        MostrarMensagem(b.motivo, tmAdvertencia);
        TFormExt analise(cliente, EmpresaAtual, this);
        analise.exec();
        EditCliente->clear();
        LabelCliente->clear();
        mostrarDadosCliente(0);
        // Forgotten again after the refusal, so that typing the same code once more repeats the
        // check instead of being taken as already accepted.
        m_clienteLembrado = 0;
        EditCliente->setFocus();
        return;
    }
    LabelCliente->setText(ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), cliente)));
    mostrarDadosCliente(cliente);
    // the customer's default plan and first charge type (a bank slip is not taken)
    const TPadroesClienteServico padroes = PadroesClienteServico(cliente);
    // A value of 0 means the customer has no default and leaves m_nota as it was. Neither field is
    // copied from an edit by lerCampos, so what is set here stays until the save.
    if (padroes.plano > 0) m_nota.plano = padroes.plano;
    if (padroes.tipoCobranca > 0) m_nota.tipoCobranca = padroes.tipoCobranca;
}

// The join with cli is a left one, so a party without a customer record still shows its CNPJ/CPF
// and trade name, with a limit of 0,00. Code 0 empties the four fields without querying.
void TFormPVServ::mostrarDadosCliente(int cliente)
{
    if (cliente <= 0) {
        for (QLineEdit *e : {EditCnpjCpf, EditFantasia, EditLimite, EditLimiteDisponivel}) e->clear();
        return;
    }
    auto c = AbrirConsulta(QStringLiteral("select coalesce(parcnpjcpf, '') as cnpj, coalesce(parfan, '') as fantasia, coalesce(clilim, 0) as limite "
                                          "from par left join cli on cliparcod = parcod where parcod = :0"),
                           cliente);
    const QString cnpj = c->texto(QStringLiteral("cnpj")).trimmed();
    EditCnpjCpf->setText(cnpj.isEmpty() ? QString() : FormatarCPFCNPJ(cnpj));
    EditFantasia->setText(c->texto(QStringLiteral("fantasia")).trimmed());
    EditLimite->setText(FormatarNumero(QStringLiteral("#,##0.00"), c->decimal(QStringLiteral("limite"))));
    EditLimiteDisponivel->setText(FormatarNumero(QStringLiteral("#,##0.00"), CreditoDisponivel(cliente, 0)));
}

// Refuses to open once the invoice has services, the same condition under which atualizarBotoes
// locks the customer; the space key and the button both come through here. Customers whose clibloq
// is "S" are painted red in the list, but can be chosen: the blocking check comes afterwards, in
// EscolherCliente.
void TFormPVServ::ListarClientes()
{
    if (!m_editando || !m_nota.itens.isEmpty()) return;
    const QString antes = EditCliente->text();
    if (!PesquisarCodigoDestacando(nullptr, {EditCliente}, {},
                                   QStringLiteral("select parcod, pardes as Descrição, parcnpjcpf as CNPJ_CPF, parfan as Fantasia, mundes as Município, "
                                                  "cliruaent as Rua, clibaient as Bairro, clibloq from par join cli on cliparcod = parcod "
                                                  "left join mun on muncod = parmuncod where pardes like :0 order by pardes"),
                                   false, true, QStringLiteral("clibloq"), QStringLiteral("S"), QColor(Qt::red)))
        return;
    if (EditCliente->text() == antes && m_clienteLembrado == antes.trimmed().toInt()) return;
    // Filling an edit by code does not raise editingFinished, so the checks of a typed customer
    // have to be called by hand after a choice in the list.
    EscolherCliente();
}

// Choosing from the list also brings the operation's cost centre and account, which typing the
// code does not do. atualizarBotoes is called because the edit was filled by code, and the new
// operation may open or lock number and series.
void TFormPVServ::ListarOperacoes()
{
    if (!m_editando || !m_lookupOperacao->Pesquisar(bbOPNF)) return;
    atualizarBotoes();
    // the operation's own cost centre and account, when it has them
    const int operacao = EditOperacao->text().trimmed().toInt();
    const QVariantList cc = SelecionarValor(QStringLiteral("select distinct cc_id, cc_descricao from opnf join centro_custo on opnf_cc_id = cc_id "
                                                           "where opnfcod = :0"),
                                            operacao)
                                .toList();
    // The inner join returns nothing for an operation without a cost centre, and then the one
    // already typed is kept. The account below follows the same rule.
    if (!cc.isEmpty() && !cc.value(0).isNull()) {
        EditCentroCusto->setText(ValorTexto(cc.value(0)));
        EditCentroCustoDes->setText(ValorTexto(cc.value(1)));
    }
    const QVariantList conta = SelecionarValor(QStringLiteral("select distinct conta_id, conta_descricao from opnf join conta on opnf_conta_id = conta_id "
                                                              "where opnfcod = :0"),
                                               operacao)
                                   .toList();
    if (!conta.isEmpty() && !conta.value(0).isNull()) {
        EditConta->setText(ValorTexto(conta.value(0)));
        EditContaDes->setText(ValorTexto(conta.value(1)));
    }
}

void TFormPVServ::ListarServicos()
{
    if (!m_editando) return;
    if (EditCliente->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o cliente deste pedido"), tmAdvertencia);
        EditCliente->setFocus();
        return;
    }
    if (!PesquisarCodigoSemFonte({EditServico}, {LabelServico},
                                 QStringLiteral("select proservcod, cast(substr(proservdes, 1, 100) as varchar(100)) as Descrição, proservvl as Valor "
                                                "from proserv where proservdes like :0 order by proservdes"),
                                 false))
        return;
    // Forgetting the service makes SairServico treat the choice as new even when it is the same
    // code as before, so its value and description are loaded again.
    m_servicoLembrado = 0;
    SairServico();
}

// Runs on leaving the service edit and after a choice in the list. It loads the service's value
// and description, or, when the service is already on the invoice, asks what to do with that item.
// A code that is not registered leads to the list, which comes back here with the service chosen.
void TFormPVServ::SairServico()
{
    if (!m_editando) return;
    if (EditServico->text().trimmed().isEmpty()) {
        m_servicoLembrado = 0;
        return;
    }
    if (EditCliente->text().trimmed().isEmpty()) {
        EditServico->clear();   // first: the message takes the focus, and the exit must not come again
        MostrarMensagem(QStringLiteral("Informe o cliente deste pedido"), tmAdvertencia);
        EditCliente->setFocus();
        return;
    }
    const int servico = EditServico->text().trimmed().toInt();
    // A service already handled is left as it is. Otherwise each new pass through the edit would
    // put the list value back over a total the user had typed, and would ask again about an item
    // being changed.
    if (m_servicoLembrado == servico) return;
    m_servicoLembrado = servico;
    const QVariantList s = SelecionarValor(QStringLiteral("select proservvl, proservdes from proserv where proservcod = :0"), servico).toList();
    if (!ExisteRegistro(QStringLiteral("select 1 from proserv where proservcod = :0"), servico)) {
        // a code that does not exist: the list
        m_servicoLembrado = 0;
        // Emptied before the list opens: the list takes the focus, and an exit from the edit at
        // that moment must find it blank instead of coming back with the same unknown code.
        EditServico->clear();
        ListarServicos();
        return;
    }
    // the service's list value as the line total; one unit when none is typed
    LabelServico->setText(ValorTexto(s.value(1)));
    // The dots that separate thousands are taken out of the editable text, so 1.234,56 appears as
    // 1234,56. The list value goes in as the total of the line whatever the quantity is; a unit
    // value typed later replaces it.
    EditVlTotal->setText(ValorDecimal(s.value(0)).paraTextoBR(2).remove(u'.'));
    if (EditQtde->text().trimmed().isEmpty()) EditQtde->setText(QStringLiteral("1"));
    // a service already an item: change it, delete it or leave it
    for (qsizetype k = 0; k < m_nota.itens.size(); ++k) {
        // A copy, so the item's data stays valid while the question is open and after the list
        // changes. Each answer ends in a return, so the loop does not go on with an index into a
        // list that has just shrunk.
        const TItemNotaServico item = m_nota.itens.at(k);
        if (item.servico != servico) continue;
        const QString escolha = PerguntarRegistroExistente();
        // To change an item, its data goes back to the edits while the item itself stays on the
        // invoice. AdicionarItem then finds the same service and replaces it, so giving up halfway
        // loses nothing already entered.
        if (escolha == QLatin1String("mrAlterar")) {
            EditObsItem->setText(item.observacao);
            EditPrestador->setText(item.prestador > 0 ? QString::number(item.prestador) : QString());
            EditCnae->setText(item.cnae);
            EditItemLC->setText(item.itemLista);
            EditCodTribMun->setText(item.tributacaoMunicipal);
            EditAreaItem->setText(item.area > Decimal() ? item.area.paraTextoBR(2) : QString());
            EditVlTotal->setText(FormatarNumero(QStringLiteral("#,##0.00"), item.total));
            EditQtde->setText(item.quantidade.paraTextoBR(2));
            EditVlTotal->setFocus();
            EditVlTotal->selectAll();
            return;
        }
        if (escolha == QLatin1String("mrExcluir")) {
            m_nota.itens.removeAt(k);
            mostrarItens();
            atualizarBotoes();
        }
        limparItem();
        return;
    }
    EditObsItem->setFocus();
}

// The remembered service goes with the edits. If it stayed, typing the same code for the next item
// would be taken as already handled and bring neither value nor description.
void TFormPVServ::limparItem()
{
    for (QLineEdit *e : {EditServico, EditQtde, EditVlTotal, EditObsItem, EditVlUnit, EditPrestador, EditDataPrestacao, EditCnae, EditItemLC,
                         EditCodTribMun, EditAreaItem})
        e->clear();
    LabelServico->clear();
    m_servicoLembrado = 0;
}

// Leaving the unit value recalculates the total of the line: quantity 3 at 12,50 gives 37,50,
// rounded to two places. An empty quantity counts as 0 and gives a total of 0,00, which
// AdicionarItem refuses. Without a service or a unit value the total typed stays.
void TFormPVServ::sairValorUnitario()
{
    if (EditServico->text().trimmed().isEmpty() || EditVlUnit->text().trimmed().isEmpty()) return;
    if (EditVlTotal->text().trimmed().isEmpty()) EditVlTotal->setText(QStringLiteral("0"));
    const Decimal qtde = TextoParaValor(EditQtde->text());
    EditVlTotal->setText((TextoParaValor(EditVlUnit->text()) * qtde).arredondadoPar(2).paraTextoBR(2).remove(u'.'));
}

bool TFormPVServ::eventFilter(QObject *objeto, QEvent *evento)
{
    // a space in the party or the service code opens its list
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space &&
        (objeto == EditCliente || objeto == EditServico)) {
        if (objeto == EditCliente) ListarClientes();
        else ListarServicos();
        // The space is consumed even when the list opened nothing, so it does not end up in the
        // code.
        return true;
    }
    if (evento->type() == QEvent::FocusIn) {
        // entering "Vl.Unit" shows the unit value of the total typed; entering the date of
        // performance fills the server's date
        if (objeto == EditVlUnit && !EditVlTotal->text().trimmed().isEmpty()) {
            // The reverse of sairValorUnitario: a total of 150,00 for a quantity of 3 shows 50,00.
            // The quantity is tested first because an empty one is 0 and cannot divide.
            const Decimal qtde = TextoParaValor(EditQtde->text());
            if (qtde > Decimal()) EditVlUnit->setText((TextoParaValor(EditVlTotal->text()) / qtde).arredondadoPar(2).paraTextoBR(2).remove(u'.'));
        } else if (objeto == EditDataPrestacao) {
            EditDataPrestacao->setText(DataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy")));
        }
    }
    return TFormBase::eventFilter(objeto, evento);
}

void TFormPVServ::mostrarSefaz()
{
    // An invoice not saved yet has no NF-e record to look for. value() on an empty list gives an
    // invalid QVariant, whose text is empty, so the same four lines below clear the labels in that
    // case and when no record is found.
    const QVariantList v = m_nota.servcod > 0
                               ? SelecionarValor(QStringLiteral("select nfeservchave, coalesce(nfeserv_infprot_nprot, ''), coalesce(nfeserv_infprot_dhrecbto, ''), "
                                                                "coalesce(nfeserv_infprot_msg, '') from nfeserv where nfeservservcod = :0"),
                                                 m_nota.servcod)
                                     .toList()
                               : QVariantList();
    LabelChave->setText(v.value(0).toString());
    LabelProtocolo->setText(v.value(1).toString());
    LabelRecebimento->setText(v.value(2).toString());
    LabelMensagem->setText(v.value(3).toString());
}

// Works out what can be used from three things: whether an invoice is being typed, whether it was
// saved before, and its situation. It queries the operation as well, so it runs at points of
// change, not on every key.
void TFormPVServ::atualizarBotoes()
{
    const bool carregada = m_nota.servcod > 0;
    const bool aberta = m_nota.situacao == QLatin1String("AA") || m_nota.situacao == QLatin1String("SA");
    // "AA" and "SA" can both be billed, but just "AA" can be altered: an invoice in "SA" can still
    // go to billing while its fields stay locked.
    tbNovo->setEnabled(!m_editando);
    tbAlterar->setEnabled(!m_editando && carregada && m_nota.situacao == QLatin1String("AA"));
    tbGravar->setEnabled(m_editando);
    tbExcluir->setEnabled(!m_editando && carregada && m_nota.situacao != QLatin1String("FT"));
    tbBuscar->setEnabled(!m_editando);
    // an entry invoice whose billing failed stays "SA": it can be billed again from here
    tbFaturar->setEnabled(!m_editando && carregada && aberta);
    // the NF-e of a managerial-only operation ("G") is never sent
    const QString statusOperacao =
        carregada ? ValorTexto(SelecionarValor(QStringLiteral("select opnfsta from opnf where opnfcod = :0"), m_nota.operacao)).trimmed() : QString();
    tbEnviar->setEnabled(!m_editando && carregada && statusOperacao != QLatin1String("G"));
    // Printing stays on in every state because ImprimirRascunho itself tells the user what is
    // missing, be it the save or an invoice to print.
    ToolButton5->setEnabled(true);
    // Switches the fields as a group first; the two exceptions, number and series and then the
    // customer, are applied afterwards. Moving either of them above this loop would let it be
    // overruled.
    for (QWidget *w : std::initializer_list<QWidget *>{EditCliente, EditOperacao, EditCentroCusto, EditConta, EditNumero, EditSerie, EditArea, EditHoras,
                                                       cbFrete, MemoObs, EditServico, EditQtde, EditVlTotal, EditObsItem, bbAdicionarItem,
                                                       bbExcluirItem, EditQtParcelas, EditIntervalo, EditTipoCobranca, EditPrimeiroVenc,
                                                       bbGerarParcelas, bbExcluirParcela, bbIncluirNotas, EditPrestador, bbPrestador,
                                                       EditCnae, bbCnae, EditItemLC, bbItemLC, EditCodTribMun, bbCodTribMun, bbOPNF,
                                                       bbCentroCusto, bbConta, bbTipoCobranca, bbServico, EditTransportadora,
                                                       bbTransportadora, EditVeiculo, bbVeiculo, EditAreaItem})
        w->setEnabled(m_editando);
    // the number and series are typed only for an operation of entry nature
    const bool entrada = m_editando && EditOperacao->text().trimmed().toInt() > 0 &&
                         ValorTexto(SelecionarValor(QStringLiteral("select opnfnat from opnf where opnfcod = :0"), EditOperacao->text().trimmed().toInt()))
                                 .trimmed() == QLatin1String("E");
    // The nature is read from the operation in the edit, not from m_nota, since while typing the
    // edit can be ahead of the last lerCampos. The NF-e button above uses m_nota instead, because
    // it is off during an edit.
    for (QLineEdit *e : {EditNumero, EditSerie}) e->setEnabled(entrada);
    // the party stays as it is once the invoice has services
    EditCliente->setEnabled(m_editando && m_nota.itens.isEmpty());
    bbCliente->setEnabled(m_editando && m_nota.itens.isEmpty());
}

// Starts from a blank invoice, without a code, which is what makes direitoEdicao ask for the right
// to insert and Esc go back to an empty window. m_editando is set before mostrar(), which reads it
// for the instalment cells and the buttons.
void TFormPVServ::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    m_nota = TNotaServico();
    m_nota.empresa = EmpresaAtual;
    m_editando = true;
    PageControl->setCurrentIndex(0);
    mostrar();
    EditCliente->setFocus();
}

void TFormPVServ::Alterar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    // The button is already off in these cases; the test repeats it for calls that do not come
    // from the button.
    if (m_nota.servcod <= 0 || m_nota.situacao != QLatin1String("AA")) return;
    m_editando = true;
    mostrar();
}

// Shows the stored invoice outside an edit, dropping anything typed. When it cannot be read the
// window is left blank and false is returned, without a message: the caller decides whether to say
// something.
bool TFormPVServ::Carregar(int servcod)
{
    try {
        m_nota = LerNotaServico(servcod, EmpresaAtual);
    } catch (const Excecao &) {
        m_nota = TNotaServico();
        m_nota.empresa = EmpresaAtual;
        m_editando = false;
        mostrar();
        return false;
    }
    m_editando = false;
    mostrar();
    return true;
}

// Returns true just when the invoice was written, which FormClose depends on to decide whether to
// close. On failure the message is shown and m_editando stays set, so the user can correct the
// data and try again.
bool TFormPVServ::Gravar()
{
    if (!exigirDireito(direitoEdicao())) return false;
    if (!m_editando) return false;
    try {
        lerCampos();
        // The save works on a copy, so if it fails m_nota keeps the state the window shows. The
        // code is then read from the copy, which is where a new invoice finds the one it was saved
        // under, and the invoice is loaded again to show what was stored.
        TNotaServico nota = m_nota;
        GravarNotaServico(nota);
        m_editando = false;
        Carregar(nota.servcod);
        PageControl->setCurrentIndex(0);
        return true;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
}

void TFormPVServ::Faturar()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (m_nota.servcod <= 0) return;
    const QString natureza = ValorTexto(SelecionarValor(QStringLiteral("select opnfnat from opnf where opnfcod = :0"), m_nota.operacao)).trimmed();
    // An operation of entry nature is billed without a question and without the success message;
    // the others get both.
    const bool pergunta = natureza != QLatin1String("E");
    if (pergunta && MostrarMensagem(QStringLiteral("Tem certeza que deseja faturar essa nota de serviço ?"), tmConfirmacao) != mrYes) return;
    try {
        // Used for its address alone: being static, it gives the transaction control the same
        // owner on each call. The billing runs inside that transaction, and an exception leaves
        // through it to the catch below.
        static const char dono = 0;
        TControleTransacao::Executar(&dono, [this] { TServicoPVServFaturar(m_nota.servcod).Faturar(); });
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    if (pergunta) MostrarMensagem(QStringLiteral("Serviço Faturado com Sucesso."), tmInformacao);
    Carregar(m_nota.servcod);
}

void TFormPVServ::Excluir()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    if (m_nota.servcod <= 0) return;
    // The situation is read again from the database, since the copy in m_nota dates from when the
    // invoice was loaded and billing may have happened in the meantime.
    const QString sta = ValorTexto(SelecionarValor(QStringLiteral("select servsta from serv where servcod=:0"), m_nota.servcod)).trimmed();
    if (sta == QLatin1String("FT")) {
        MostrarMensagem(QStringLiteral("Pedido já foi Faturado."), tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esse pedido?"), tmConfirmacao) != mrYes) return;
    DocumentoExclusao d;
    d.empresa = m_nota.empresa;
    d.codigo = m_nota.servcod;
    ConfirmarExclusao(this, QStringLiteral("formpvserv"), d);
    // Loaded again to learn what became of the invoice. The message of cancellation depends on the
    // stored situation, so giving up in the confirmation window does not announce anything.
    Carregar(m_nota.servcod);
    if (m_nota.situacao.trimmed() == QLatin1String("EX")) MostrarMensagem(QStringLiteral("Nota Fiscal cancelada.\r\n"), tmInformacao);
    // Must come after Carregar: atualizarBotoes bars just "FT", so an invoice now in "EX" would
    // leave the button on.
    tbExcluir->setEnabled(false);
}

void TFormPVServ::Buscar()
{
    TFormPVServBusca busca(this);
    if (busca.exec() == QDialog::Accepted && busca.Escolhido() > 0) Carregar(busca.Escolhido());
}

void TFormPVServ::AdicionarNotas()
{
    if (!exigirDireito(direitoEdicao())) return;
    try {
        // Reads the header because the customer may have been typed in this same edit, and
        // m_nota.cliente would still hold the earlier one. An invalid code in any header field
        // stops the action here with its message.
        lerCampos();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    if (m_nota.cliente <= 0) {
        MostrarMensagem(QStringLiteral("Selecione o Cliente"), tmAdvertencia);
        EditCliente->setFocus();
        return;
    }
    TFormPVServIncluirNF dialogo(m_nota.cliente, m_nota.notasReferenciadas, this);
    if (dialogo.exec() != QDialog::Accepted || !dialogo.Confirmado()) return;
    // An invoice already linked is not added twice: with 10 and 20 linked, marking 20 and 30
    // leaves 10, 20 and 30. The links are kept in memory until Gravar.
    for (int nf : dialogo.Marcadas())
        if (!m_nota.notasReferenciadas.contains(nf)) m_nota.notasReferenciadas << nf;
    mostrarNotas();
}

void TFormPVServ::RemoverNota(int linha)
{
    // outside an edit the double-click does nothing, so it refuses nothing either
    if (!m_editando || linha < 0 || linha >= m_nota.notasReferenciadas.size()) return;
    if (!exigirDireito(direitoEdicao())) return;
    // A linked invoice that the query in mostrarNotas did not find has a row without cells, so the
    // cell is tested before its text is used. The question then appears without the number, and
    // the link can still be removed.
    const QString numero = GridNotas->item(linha, 1) ? GridNotas->item(linha, 1)->text() : QString();
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja remover a nota: %1?").arg(numero), tmConfirmacao) != mrYes) return;
    m_nota.notasReferenciadas.removeAt(linha);
    mostrarNotas();
}

void TFormPVServ::EnviarNFe()
{
    if (m_nota.servcod <= 0) return;
    try {
        if (!AbrirNFeServico(m_nota.servcod, this))
            MostrarMensagem(QStringLiteral("A emissão de NF-e de serviço não está disponível."), tmAdvertencia);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    // Done after a failure too, so that the "Dados Sefaz" tab shows whatever is recorded for the
    // invoice by then.
    Carregar(m_nota.servcod);
}

// The report receives the invoice's code and nothing of what is on the screen, so data still being
// typed would not be in the print. That is why it asks for the save first.
void TFormPVServ::ImprimirRascunho()
{
    if (m_editando) {
        MostrarMensagem(QStringLiteral("É necessário gravar os dados antes de imprimir."), tmInformacao);
        return;
    }
    if (m_nota.servcod <= 0) {
        MostrarMensagem(QStringLiteral("Busque uma Nota de Serviço!"), tmInformacao);
        return;
    }
    try {
        TRelatorioVisualizador r(QStringLiteral("zb_rascunho_nfserv_2vias"));
        r.AdicionarParametroInteiro(QStringLiteral("P_SERVCOD"), m_nota.servcod);
        r.Visualizar(0);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormPVServ::ExecutarNFSe()
{
    // the NFS-e issuers are sibling programs: the one used outside DF ("nfsex") or DF's ("nfse40")
    const QString programa = tbNFse40->text() == QLatin1String("NFSe") ? QStringLiteral("nfsex") : QStringLiteral("nfse40");
    try {
        // A program already running is left as it is, so clicking again does not start a second
        // one.
        if (!ProgramaEmExecucao(programa)) ExecutarProgramaExterno(programa);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// Checks everything before touching m_nota, so a refused item leaves the list as it was and the
// edits as typed. Once accepted, the edits are cleared for the next service, and the first item
// locks the customer through atualizarBotoes.
void TFormPVServ::AdicionarItem()
{
    if (!exigirDireito(direitoEdicao())) return;
    try {
        // the service, the line total and the quantity, in this order: the first one missing is
        // focused and named
        const auto recusar = [](QLineEdit *edit, const QString &texto) {
            edit->setFocus();
            MostrarMensagem(texto, tmAdvertencia);
        };
        const int servico = CodigoDigitado(EditServico->text(), QStringLiteral("Serviço")).value_or(0);
        if (servico <= 0) return recusar(EditServico, QStringLiteral("Informe o Serviço."));
        // Required even when a unit value was typed; leaving the unit edit has already filled the
        // total by then.
        const Decimal total = TextoParaValor(EditVlTotal->text());
        if (total <= Decimal()) return recusar(EditVlTotal, QStringLiteral("Informe o valor Total do Serviço."));
        const Decimal qtde = TextoParaValor(EditQtde->text());
        if (qtde <= Decimal()) return recusar(EditQtde, QStringLiteral("A quantidade deve ser maior que zero!"));
        if (!ExisteRegistro(QStringLiteral("select 1 from proserv where proservcod = :0"), servico))
            return recusar(EditServico, QStringLiteral("Informe um serviço cadastrado."));
        const QString textoData = EditDataPrestacao->text().trimmed();
        const QDate data = QDate::fromString(textoData, QStringLiteral("dd/MM/yyyy"));
        // The mask leaves "//" in an edit without digits, so the slashes come out before the test:
        // a blank date is accepted and stays invalid in the item, and mostrarItens then shows the
        // launch date. 31/02/2024 has digits but no such day, and is refused.
        if (!QString(textoData).remove(u'/').trimmed().isEmpty() && !data.isValid())
            return recusar(EditDataPrestacao, QStringLiteral("'%1' não é uma data válida.").arg(EditDataPrestacao->text()));
        // For the total, a unit value wins over what the total edit shows: 4 at 10,00 is stored as
        // 40,00. Without a unit value the total typed is taken as it is.
        TItemNotaServico item;
        item.servico = servico;
        item.quantidade = qtde;
        // a unit value typed gives the line total
        item.total = EditVlUnit->text().trimmed().isEmpty() ? total : (TextoParaValor(EditVlUnit->text()) * qtde).arredondadoPar(2);
        item.observacao = EditObsItem->text().trimmed().toUpper();
        item.prestador = EditPrestador->text().trimmed().toInt();
        item.dataPrestacao = data;
        item.area = TextoParaValor(EditAreaItem->text());   // 0 when empty
        item.cnae = EditCnae->text().trimmed();
        item.itemLista = EditItemLC->text().trimmed();
        item.tributacaoMunicipal = EditCodTribMun->text().trimmed();
        // The replaced item keeps its place in the list. Setting servico to 0 in the local copy
        // marks it as used, so the line after the loop does not add it a second time; 0 cannot be
        // a real service here because the first check refused it.
        for (TItemNotaServico &i : m_nota.itens)
            if (i.servico == servico) {
                // the same service once: the typed one replaces it
                i = item;
                item.servico = 0;
            }
        if (item.servico) m_nota.itens << item;
        limparItem();
        mostrarItens();
        atualizarBotoes();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// Takes the item out at once, without a question. The instalments keep their values; mostrarItens
// redraws them, so the difference shows how far they now are from the total.
void TFormPVServ::ExcluirItem(int linha)
{
    if (!exigirDireito(direitoEdicao())) return;
    if (linha < 0 || linha >= m_nota.itens.size()) return;
    m_nota.itens.removeAt(linha);
    mostrarItens();
    atualizarBotoes();
}

// Replaces the whole list of instalments, values typed by hand included, from the invoice's total
// at this moment. Services added later change the difference shown but not the instalments, until
// they are generated again.
void TFormPVServ::GerarParcelas()
{
    if (!exigirDireito(direitoEdicao())) return;
    try {
        const int quantidade = CodigoDigitado(EditQtParcelas->text(), QStringLiteral("Qt. Parcelas")).value_or(0);
        // An interval left blank means 30 days, the same value the edit starts with.
        const int intervalo = CodigoDigitado(EditIntervalo->text(), QStringLiteral("Intervalo")).value_or(30);
        const int tc = CodigoDigitado(EditTipoCobranca->text(), QStringLiteral("Tipo de cobrança")).value_or(0);
        // The charge type is required just when there are instalments to make. A quantity of 0 or
        // blank skips the test and clears the list, which is the way to remove all of them in one
        // go. The exception is caught below, in the same place as those of the typed codes.
        if (quantidade > 0 && !ExisteRegistro(QStringLiteral("select 1 from tc where tccod = :0"), tc))
            throw Excecao(QStringLiteral("Informe o tipo de cobrança."));
        m_nota.parcelas = quantidade > 0 ? GerarParcelasServico(m_nota.Total(), quantidade, intervalo, tc, EditPrimeiroVenc->date())
                                         : QList<TParcelaNotaServico>();
        mostrarParcelas();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormPVServ::ExcluirParcela(int linha)
{
    if (!exigirDireito(direitoEdicao())) return;
    if (linha < 0 || linha >= m_nota.parcelas.size()) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir essa parcela?"), tmConfirmacao) != mrYes) return;
    // The row gives the position, but the instalment is identified by its number. The total goes
    // along so that the service can settle the remaining instalments against it.
    ExcluirParcelaServico(m_nota.parcelas, m_nota.parcelas.at(linha).numero, m_nota.Total());
    mostrarParcelas();
}

// Takes a value typed in the grid, column 2, and hands the list to RedistribuirParcelasServico
// with the number of the instalment changed and the invoice's total. The grid is then redrawn,
// since other instalments may have changed too.
void TFormPVServ::parcelaEditada(int linha, int coluna)
{
    // The flag must be tested first: while mostrarParcelas fills the grid this slot is called for
    // each cell, and treating those as typing would redistribute and redraw again from inside the
    // redraw.
    if (m_mostrando || coluna != 2 || linha < 0 || linha >= m_nota.parcelas.size()) return;
    m_nota.parcelas[linha].valor = TextoParaValor(GridParcelas->item(linha, coluna)->text());
    RedistribuirParcelasServico(m_nota.parcelas, m_nota.parcelas.at(linha).numero, m_nota.Total());
    mostrarParcelas();
}

// Esc while an invoice is typed asks to give it up: the stored invoice is shown again (none
// for a new one)
void TFormPVServ::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (EscDesisteDaEdicao(tecla, m_editando, [this] {
            // An invoice saved before goes back to what is stored, which also ends the edit. A new
            // one, or one that can no longer be read, falls through to a blank window. The key
            // goes on to TFormBase when EscDesisteDaEdicao answers false.
            if (m_nota.servcod > 0 && Carregar(m_nota.servcod)) return;
            m_nota = TNotaServico();
            m_nota.empresa = EmpresaAtual;
            m_editando = false;
            mostrar();
        }))
        return;
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFormPVServ::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // While an invoice is being typed, closing asks whether to save. Gravar's result goes back to
    // the question, so a save that fails can keep the window open with the data still in it;
    // caNone is what cancels the closing.
    if (m_editando && !PodeFecharComEdicao([this] { return Gravar(); }, {}, QStringLiteral("Deseja gravar as alterações?"))) {
        acao = TAcaoFechar::caNone;
        return;
    }
    TFormBase::FormClose(sender, acao);
}
