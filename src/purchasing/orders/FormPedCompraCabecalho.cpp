// The "Cabecalho" tab of the purchase order window: the supplier, operation, plan, charge type and
// representative codes with their lookups and checks, the supplier's defaults, the dates, the
// notes, and the order's totals with the "Total Geral" under the tabs.
#include "purchasing/orders/FormPedCompra.h"

#include "purchasing/orders/FormPedCompraInterno.h"

#include "framework/business/OperacaoFiscal.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/forms/PaginaRolavel.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/text/TextoParaValor.h"
#include "shell/DespachoRotinas.h"
#include "purchasing/orders/FornecedorPedido.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The lookup and conferirCodigoEmEdicao use this same text, so a code accepted when leaving the
// edit is also accepted at the save. The other codes below follow the same scheme.
const QString &kSqlFornecedor = kSqlPedidoFornecedor;
// The coalesce keeps suppliers whose situation is null: null <> 'I' is not true in SQL, and the
// row would drop out of the list.
const QString kListaFornecedor = QStringLiteral(
    "select p.parcod as \"Código\", p.pardes as \"Descrição\", p.parcnpjcpf as \"CNPJ\" from forn f join par p on p.parcod = f.forparcod "
    "where f.fortforcod in ('RE', 'SE', 'CO') and coalesce(p.parsit, '') <> 'I' and p.pardes like :0 order by p.pardes");
const QString &kSqlOperacao = kSqlPedidoOperacao;
// The coalesce around opnfsta matters for the text: joining a null with || would make the whole
// description null.
const QString kListaOperacao = QStringLiteral(
    "select opnfcod as \"Código\", opnfdes || ' - ' || coalesce(opnfsta, '') as \"Descrição\" from opnf "
    "where coalesce(opnfsit, '') <> 'I' and opnfnat = 'E' and opnftopnfcod in ('CO', 'BO', 'CI', 'MP', 'IN') and opnfdes like :0 "
    "order by opnfdes");
const QString &kSqlPlano = kSqlPedidoPlano;
const QString kListaPlano = QStringLiteral(
    "select plpgcod as \"Código\", plpgdes as \"Descrição\" from plpg where plpgdisp = 'S' and plpgdes like :0 order by plpgdes");
const QString &kSqlCobranca = kSqlPedidoCobranca;
// the representatives of the order's supplier (":1")
const QString &kSqlRepresentante = kSqlPedidoRepresentante;
// ":0" is the typed name and ":1" the supplier, which the window has to hand over in
// ParametrosAdicionais before each search. The joins leave only representatives linked to that
// supplier, and a missing area code still shows the number.
const QString kListaRepresentante = QStringLiteral(
    "select p.parcod as \"Código\", p.pardes as \"Nome\", coalesce(p.pardddcel, '') || coalesce(p.parcel, '') as \"Celular\", "
    "coalesce(p.pardddfone, '') || coalesce(p.parfone, '') as \"Fone\", coalesce(p.paremail, '') as \"Email\", p.parcnpjcpf as \"CPF\" "
    "from rep r join par p on p.parcod = r.repparcod join fornrep fr on fr.fornrep_repparcod = r.repparcod "
    "join forn f on f.forparcod = fr.fornrep_forparcod where p.pardes like :0 and f.forparcod = :1 and coalesce(p.parsit, '') <> 'I' "
    "order by p.pardes");

} // namespace

// Only creates and places the widgets; ligarCabecalho gives them their behaviour afterwards. The
// true passed to EditPC marks the edits that only display.
void TFormPedCompra::montarAbaCabecalho()
{
    auto *cab = new QWidget(PageControl);
    auto *fc = new QFormLayout(cab);
    EditPcCod = EditPC(cab, "EditPcCod", true);
    // Keeps the number out of the Tab order and away from mouse clicks.
    EditPcCod->setFocusPolicy(Qt::NoFocus);
    // the code of the order shown: it is not typed (an order is opened by "&Buscar"), so it has
    // the read-only look
    QPalette cores = EditPcCod->palette();
    // Takes the button colour from the same palette, so the look follows the style in use and no
    // colour is fixed.
    cores.setColor(QPalette::Base, cores.color(QPalette::Button));
    EditPcCod->setPalette(cores);
    EditPcCod->setMaximumWidth(80);
    fc->addRow(QStringLiteral("Pedido"), EditPcCod);
    EditForCod = EditPC(cab, "EditForCod");
    EditForDes = EditPC(cab, "EditForDes", true);
    BtnFor = BotaoListaPC(cab, "BtnFor");
    fc->addRow(QStringLiteral("Fornecedor"), LinhaCodigoPC(EditForCod, BtnFor, {EditForDes}));
    EditOpnfCod = EditPC(cab, "EditOpnfCod");
    EditOpnfDes = EditPC(cab, "EditOpnfDes", true);
    BtnOpnf = BotaoListaPC(cab, "BtnOpnf");
    fc->addRow(QStringLiteral("Operação"), LinhaCodigoPC(EditOpnfCod, BtnOpnf, {EditOpnfDes}));
    EditPlpgCod = EditPC(cab, "EditPlpgCod");
    EditPlpgDes = EditPC(cab, "EditPlpgDes", true);
    BtnPlpg = BotaoListaPC(cab, "BtnPlpg");
    fc->addRow(QStringLiteral("Plano"), LinhaCodigoPC(EditPlpgCod, BtnPlpg, {EditPlpgDes}));
    EditTcCod = EditPC(cab, "EditTcCod");
    EditTcDes = EditPC(cab, "EditTcDes", true);
    BtnTc = BotaoListaPC(cab, "BtnTc");
    fc->addRow(QStringLiteral("Cobrança"), LinhaCodigoPC(EditTcCod, BtnTc, {EditTcDes}));
    ComboTipoFrete = new QComboBox(cab);
    ComboTipoFrete->setObjectName(QStringLiteral("ComboTipoFrete"));
    // The data "C" or "F" is what lerCabecalho stores, while mostrarCabecalho and SairFornecedor
    // select by position, 0 and 1. Changing the order of these items means changing those two as
    // well.
    ComboTipoFrete->addItem(QStringLiteral("CIF"), QStringLiteral("C"));
    ComboTipoFrete->addItem(QStringLiteral("FOB"), QStringLiteral("F"));
    ComboTipoFrete->setToolTip(QStringLiteral("CIF: Frete pago pelo fornecedor    FOB: Frete pago pela empresa"));
    fc->addRow(QStringLiteral("Tipo de Frete"), ComboTipoFrete);
    EditRepCod = EditPC(cab, "EditRepCod");
    EditRepDes = EditPC(cab, "EditRepDes", true);
    EditRepCel = EditPC(cab, "EditRepCel", true);
    EditRepFone = EditPC(cab, "EditRepFone", true);
    EditRepEmail = EditPC(cab, "EditRepEmail", true);
    BtnRep = BotaoListaPC(cab, "BtnRep");
    // Shares only the look of a list button: its click opens the representatives' own window, and
    // it is bound to no lookup.
    BtnRepNovo = BotaoListaPC(cab, "BtnRepNovo", QStringLiteral("+"));
    auto *linhaRep = LinhaCodigoPC(EditRepCod, BtnRep, {EditRepDes});
    linhaRep->addWidget(BtnRepNovo);
    fc->addRow(QStringLiteral("Representante"), linhaRep);
    auto *contato = new QHBoxLayout;
    for (auto [t, e] : {std::pair{"Celular", EditRepCel}, std::pair{"Fone", EditRepFone}, std::pair{"Email", EditRepEmail}}) {
        contato->addWidget(new QLabel(QString::fromLatin1(t), cab));
        contato->addWidget(e, 1);
    }
    fc->addRow(QString(), contato);
    auto *datas = new QHBoxLayout;
    EditSta = EditPC(cab, "EditSta", true);
    EditDtProg = new QDateEdit(cab);
    EditDtProg->setObjectName(QStringLiteral("EditDtProg"));
    EditDtProg->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    EditDtProg->setCalendarPopup(true);
    EditDtLanc = EditPC(cab, "EditDtLanc", true);
    EditQtdeDias = EditPC(cab, "EditQtdeDias");
    // The comma is accepted so that a fraction of a day, such as 7,5, can be typed; TextoParaValor
    // reads it back.
    SomenteDigitosPC(EditQtdeDias, QStringLiteral("[0-9,]*"));
    // These labels go through fromUtf8 because they have accents; fromLatin1, enough for the plain
    // ones above, would garble them.
    for (auto [t, w] : {std::pair<const char *, QWidget *>{"Status", EditSta}, {"Dt. Previsão Entrega", EditDtProg},
                        {"Dt.Lançamento", EditDtLanc}, {"Qtde de Dias", EditQtdeDias}}) {
        datas->addWidget(new QLabel(QString::fromUtf8(t), cab));
        datas->addWidget(w);
    }
    fc->addRow(QString(), datas);
    auto *totais = new QGroupBox(QStringLiteral("Totais"), cab);
    auto *gt = new QGridLayout(totais);
    EditTotFrete = EditPC(totais, "EditTotFrete", true);
    EditTotIPI = EditPC(totais, "EditTotIPI", true);
    EditTotST = EditPC(totais, "EditTotST", true);
    EditTotOutras = EditPC(totais, "EditTotOutras", true);
    EditTotICMS = EditPC(totais, "EditTotICMS", true);
    EditTotPisCofins = EditPC(totais, "EditTotPisCofins", true);
    EditTotDesc = EditPC(totais, "EditTotDesc", true);
    EditTotDespForn = EditPC(totais, "EditTotDespForn", true);
    const QList<QPair<const char *, QLineEdit *>> tot{{"Frete:", EditTotFrete},   {"IPI:", EditTotIPI},
                                                      {"ST:", EditTotST},         {"Outras Desp.:", EditTotOutras},
                                                      {"ICMS:", EditTotICMS},     {"Pis/Cofins", EditTotPisCofins},
                                                      {"Desconto:", EditTotDesc}, {"Desp. Forn.:", EditTotDespForn}};
    for (int k = 0; k < tot.size(); ++k) {
        // Four pairs to a row, each taking two columns: for k = 5 ("Pis/Cofins") the row is 5 / 4
        // = 1, the label goes in column (5 % 4) * 2 = 2 and the edit in column 3.
        gt->addWidget(new QLabel(QString::fromUtf8(tot[k].first), totais), k / 4, (k % 4) * 2);
        gt->addWidget(tot[k].second, k / 4, (k % 4) * 2 + 1);
    }
    fc->addRow(totais);
    MemoObs = new QPlainTextEdit(cab);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    fc->addRow(QStringLiteral("Obs.:"), MemoObs);
    // Has to be the first page added: PgCabecalho is index 0, and the constructor takes page 0 as
    // the scroll area from which it sizes the window.
    AdicionarPaginaRolavel(PageControl, cab, QStringLiteral("Cabecalho"));
}

// Goes into the window's layout below the tabs, not into a page, so the two totals stay in sight
// on every tab.
void TFormPedCompra::montarTotalGeral(QVBoxLayout *v)
{
    auto *geral = new QGroupBox(QStringLiteral("Total Geral"), corpo());
    auto *hg = new QHBoxLayout(geral);
    EditValorProdutos = EditPC(geral, "EditValorProdutos", true);
    EditPesoTotal = EditPC(geral, "EditPesoTotal", true);
    hg->addWidget(new QLabel(QStringLiteral("Valor Produtos:"), geral));
    hg->addWidget(EditValorProdutos);
    hg->addWidget(new QLabel(QStringLiteral("Peso Total (kg):"), geral));
    hg->addWidget(EditPesoTotal);
    v->addWidget(geral);
}

// Supplier, operation and representative get exits of their own because something follows the
// choice; plan and charge type need only what VincularLookupCodigo binds. The handlers use the
// lookup pointers filled further down, which works because they run only on later events.
void TFormPedCompra::ligarCabecalho()
{
    // the window's own exits run the lookup and then what follows a choice
    const auto paraDialogo = [this] { return FocoForaDaJanelaPC(this); };
    // Qt also emits editingFinished when the focus goes to another window, such as a message box
    // or a search list. The test stops the exit from running again underneath it.
    connect(EditForCod, &QLineEdit::editingFinished, this, [this, paraDialogo] {
        if (!paraDialogo()) ExecutarTratandoExcecao([this] { SairFornecedor(); });
    });
    connect(EditOpnfCod, &QLineEdit::editingFinished, this, [this, paraDialogo] {
        if (paraDialogo()) return;
        ExecutarTratandoExcecao([this] {
            // The code is read after the search, and the order and the global operation are
            // updated together, so both always hold the same one. An empty edit converts to 0 and
            // clears the two.
            m_lookupOpnf->Pesquisar(EditOpnfCod);
            DM->Pedido.operacao = EditOpnfCod->text().toInt();
            CarregarOperacaoFiscalGlobal(DM->Pedido.operacao);
        });
    });
    connect(EditRepCod, &QLineEdit::editingFinished, this, [this, paraDialogo] {
        if (paraDialogo()) return;
        ExecutarTratandoExcecao([this] {
            // An empty representative is allowed and ends here. A typed one needs the supplier
            // first, because the query finds representatives only within a supplier.
            if (EditRepCod->text().isEmpty()) return;
            if (EditForCod->text().toInt() <= 0) {
                MostrarMensagem(QStringLiteral("Selecione o Fornecedor"), tmAdvertencia);
                EditRepCod->clear();
                return;
            }
            // Set again at each search, since the supplier may have changed after the previous
            // one.
            m_lookupRep->ParametrosAdicionais = {EditForCod->text().toInt()};
            if (m_lookupRep->Pesquisar(EditRepCod) && EditRepCod->text().toInt() > 0 && m_estado != Consulta) {
                // m_trocandoPagina stays false here, so the change of tab runs MudarPagina, which
                // copies the header into DM and checks supplier and operation.
                PageControl->setCurrentIndex(PgItensBusca);
                SelecionarSugestao();
            }
        });
    });
    // From here on the lookup pointers are valid; SairFornecedor and the handlers above depend on
    // them.
    m_lookupFor = VincularLookupCodigo(EditForCod, BtnFor, kSqlFornecedor, kListaFornecedor, {EditForDes});
    m_lookupOpnf = VincularLookupCodigo(EditOpnfCod, BtnOpnf, kSqlOperacao, kListaOperacao, {EditOpnfDes});
    m_lookupPlpg = VincularLookupCodigo(EditPlpgCod, BtnPlpg, kSqlPlano, kListaPlano, {EditPlpgDes});
    m_lookupTc = VincularLookupCodigo(EditTcCod, BtnTc, kSqlCobranca, kListaCobrancaPC, {EditTcDes});
    m_lookupRep = VincularLookupCodigo(EditRepCod, BtnRep, kSqlRepresentante, kListaRepresentante,
                                       {EditRepDes, EditRepCel, EditRepFone, EditRepEmail});
    // the representative's list needs a supplier
    disconnect(BtnRep, nullptr, nullptr, nullptr);
    // The disconnect with null arguments drops every connection made from the button, including
    // the one the lookup has bound. It must therefore stand after VincularLookupCodigo and before
    // this connect, or the click would also run the search without the check for a supplier.
    connect(BtnRep, &QPushButton::clicked, this, [this] {
        ExecutarTratandoExcecao([this] {
            if (EditForCod->text().toInt() <= 0) {
                MostrarMensagem(QStringLiteral("Selecione o Fornecedor"), tmAdvertencia);
                return;
            }
            m_lookupRep->ParametrosAdicionais = {EditForCod->text().toInt()};
            if (m_lookupRep->Pesquisar(BtnRep) && EditRepCod->text().toInt() > 0 && m_estado != Consulta) {
                PageControl->setCurrentIndex(PgItensBusca);
                SelecionarSugestao();
            }
        });
    });
    disconnect(BtnFor, nullptr, nullptr, nullptr);
    // Replaces the lookup's own click in the same way, because a supplier picked from the list
    // must bring its defaults just as a typed one does. When nothing is chosen, the order is left
    // as it was.
    connect(BtnFor, &QPushButton::clicked, this, [this] {
        ExecutarTratandoExcecao([this] {
            if (m_lookupFor->Pesquisar(BtnFor)) SairFornecedor();
        });
    });
    // definirEstado does not touch this button, so it also answers in query; it changes nothing in
    // the order.
    connect(BtnRepNovo, &QPushButton::clicked, this, [this] {
        ExecutarTratandoExcecao([] { AbrirRotinaPorChave(QStringLiteral("formrep")); });
    });
}

// Everything comes from the order in memory, so the figures follow items not saved yet. These
// edits are display only: lerCabecalho never reads them back. "Valor Produtos" is the total before
// IPI, which has its own edit.
void TFormPedCompra::mostrarTotais()
{
    const TTotaisPedido t = DM->Totais();
    EditValorProdutos->setText(FormatoPC(t.total, 2));
    EditPesoTotal->setText(FormatoPC(DM->Peso(), 2));
    EditTotFrete->setText(FormatoPC(t.frete, 2));
    EditTotIPI->setText(FormatoPC(t.ipi, 2));
    EditTotST->setText(FormatoPC(t.st, 2));
    EditTotOutras->setText(FormatoPC(t.outrasDesp, 2));
    EditTotICMS->setText(FormatoPC(t.icms, 2));
    EditTotPisCofins->setText(FormatoPC(t.pisCofins, 2));
    EditTotDesc->setText(FormatoPC(t.desconto, 2));
    EditTotDespForn->setText(FormatoPC(t.despForn, 2));
}

// Reads the descriptions straight from the tables, without the filters of the lookup lists, so an
// old order still shows the name of a supplier that has since become inactive.
void TFormPedCompra::descreverCabecalho()
{
    const TPedidoCompra &p = DM->Pedido;
    auto desc = [](const QString &sql, int codigo) {
        // A code of 0 means not filled in: the description is emptied without a query.
        return codigo > 0 ? ValorTexto(SelecionarValor(sql, codigo)) : QString();
    };
    EditForDes->setText(desc(QStringLiteral("select pardes from par where parcod = :0"), p.fornecedor));
    // One query brings the four contact columns as a list. The tests below blank them when there
    // is no representative, and value() gives an empty text when the list is shorter than
    // expected.
    const QVariantList rep = SelecionarValor(
        QStringLiteral("select pardes, coalesce(pardddcel, '') || coalesce(parcel, ''), coalesce(pardddfone, '') || coalesce(parfone, ''), "
                       "coalesce(paremail, '') from par where parcod = :0"),
        p.representante).toList();
    EditRepDes->setText(p.representante > 0 ? rep.value(0).toString() : QString());
    EditRepCel->setText(p.representante > 0 ? rep.value(1).toString() : QString());
    EditRepFone->setText(p.representante > 0 ? rep.value(2).toString() : QString());
    EditRepEmail->setText(p.representante > 0 ? rep.value(3).toString() : QString());
    EditOpnfDes->setText(desc(QStringLiteral("select opnfdes || ' - ' || coalesce(opnfsta, '') from opnf where opnfcod = :0"), p.operacao));
    EditPlpgDes->setText(desc(QStringLiteral("select plpgdes from plpg where plpgcod = :0"), p.plano));
    EditTcDes->setText(desc(QStringLiteral("select tcdes from tc where tccod = :0"), p.cobranca));
}

void TFormPedCompra::mostrarCabecalho()
{
    const TPedidoCompra &p = DM->Pedido;
    // A 0 is shown as an empty edit, and lerCabecalho turns the empty edit back into 0, so showing
    // and reading leave the order unchanged.
    auto cod = [](int c) { return c > 0 ? QString::number(c) : QString(); };
    EditPcCod->setText(cod(p.codigo));
    EditForCod->setText(cod(p.fornecedor));
    EditRepCod->setText(cod(p.representante));
    EditOpnfCod->setText(cod(p.operacao));
    EditPlpgCod->setText(cod(p.plano));
    EditTcCod->setText(cod(p.cobranca));
    // Any freight type other than "C" or "F" selects nothing (-1); lerCabecalho then stores an
    // empty text.
    ComboTipoFrete->setCurrentIndex(p.tipoFrete == QLatin1String("C") ? 0 : p.tipoFrete == QLatin1String("F") ? 1 : -1);
    EditSta->setText(DM->Status);
    // A QDateEdit cannot be empty, so an order without a date shows today's, and the next
    // lerCabecalho writes that date into the order.
    EditDtProg->setDate(p.dataProgramacao.isValid() ? p.dataProgramacao : QDate::currentDate());
    EditDtLanc->setText(DM->Lancamento.isValid() ? DM->Lancamento.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString());
    EditQtdeDias->setText(p.qtdeDias > Decimal(0) ? FormatoPC(p.qtdeDias, 2) : QString());
    MemoObs->setPlainText(p.observacao);
    // setText does not emit editingFinished, so filling in the codes above runs no lookup, and the
    // descriptions have to be fetched here.
    descreverCabecalho();
}

// Replaces the header fields of the order with what the edits hold; the order's code, items and
// instalments are not touched. Text that is not a number becomes 0, which the later checks treat
// as not filled in.
void TFormPedCompra::lerCabecalho()
{
    TPedidoCompra &p = DM->Pedido;
    p.fornecedor = EditForCod->text().toInt();
    p.representante = EditRepCod->text().toInt();
    p.operacao = EditOpnfCod->text().toInt();
    p.plano = EditPlpgCod->text().toInt();
    p.cobranca = EditTcCod->text().toInt();
    p.tipoFrete = ComboTipoFrete->currentData().toString();
    p.dataProgramacao = EditDtProg->date();
    p.qtdeDias = TextoParaValor(EditQtdeDias->text());
    p.observacao = MemoObs->toPlainText();
}

// The page comes first, then the field, then the message, so that the focus is already on the
// right field when the box closes. The flag keeps this return from starting MudarPagina again,
// which may be the caller.
void TFormPedCompra::focarCabecalho(QWidget *campo, const QString &mensagem)
{
    m_trocandoPagina = true;
    PageControl->setCurrentIndex(PgCabecalho);
    m_trocandoPagina = false;
    if (campo) campo->setFocus();
    MostrarMensagem(mensagem, tmAdvertencia);
}

// Covers the one code whose exit has not run yet; codes left earlier have already been through
// their lookups.
bool TFormPedCompra::conferirCodigoEmEdicao()
{
    // The window's own focusWidget still names the edit when a toolbar click has left the focus
    // where it was.
    QWidget *foco = focusWidget();
    const struct {
        QLineEdit *edit;
        const QString &sql;
        const char *rotulo;
    } codigos[] = {{EditForCod, kSqlFornecedor, "Fornecedor"},
                   {EditOpnfCod, kSqlOperacao, "Operação"},
                   {EditPlpgCod, kSqlPlano, "Plano"},
                   {EditTcCod, kSqlCobranca, "Cobrança"},
                   {EditRepCod, kSqlRepresentante, "Representante"}};
    for (const auto &c : codigos) {
        const QString texto = c.edit->text().trimmed();
        // Skips the edits without the focus and an empty one; whether a field is required is for
        // the caller to decide.
        if (foco != c.edit || texto.isEmpty()) continue;
        bool numero = false;
        const int codigo = texto.toInt(&numero);
        // The braces build a list with the code as its one element; parentheses would ask for a
        // list of that size.
        QVariantList args{codigo};
        // The representative's query has the supplier as its second parameter, so a representative
        // of another supplier counts as nonexistent.
        if (c.edit == EditRepCod) args << EditForCod->text().toInt();
        // Only one edit can have the focus, so its result settles the whole check. A text like
        // "12a" or "0" is refused without a query, where lerCabecalho would have read it as 0.
        if (numero && codigo > 0 && ExisteRegistro(c.sql, QVariant(args))) return true;
        focarCabecalho(c.edit, MensagemCodigoInexistente(QString::fromUtf8(c.rotulo)));
        return false;
    }
    return true;
}

// Serves both the exit of the edit and the choice from the list. In query it stops after the
// description, so browsing never changes the order.
void TFormPedCompra::SairFornecedor()
{
    if (!m_lookupFor->Pesquisar(EditForCod)) return;
    const int fornecedor = EditForCod->text().toInt();
    if (fornecedor <= 0 || m_estado == Consulta) return;
    // The defaults are applied to DM->Pedido, so what the user has typed must be in it first;
    // otherwise they would be laid over an outdated header.
    lerCabecalho();
    // An order already launched is reckoned from its launch date, a new one from the server's
    // clock instead of the workstation's. When no defaults come, the edits stay as typed.
    if (!AplicarDadosFornecedor(DM->Pedido, fornecedor, DM->Lancamento.isValid() ? DM->Lancamento : DataHoraServidor())) return;
    const TPedidoCompra &p = DM->Pedido;
    ComboTipoFrete->setCurrentIndex(p.tipoFrete == QLatin1String("C") ? 0 : p.tipoFrete == QLatin1String("F") ? 1 : -1);
    // QDateEdit ignores an invalid date, so the date on screen stays if the order has none.
    EditDtProg->setDate(p.dataProgramacao);
    EditTcCod->setText(p.cobranca > 0 ? QString::number(p.cobranca) : QString());
    // Only freight, date, charge type and plan are written back; operation, representative and
    // notes keep what was typed. The description comes from the lookup's own query, since setting
    // the code by program runs no lookup.
    EditTcDes->setText(p.cobranca > 0 ? ValorTexto(SelecionarValor(kSqlCobranca, p.cobranca)) : QString());
    EditPlpgCod->setText(p.plano > 0 ? QString::number(p.plano) : QString());
    EditPlpgDes->setText(p.plano > 0 ? ValorTexto(SelecionarValor(kSqlPlano, p.plano)) : QString());
    ComboTipoFrete->setFocus();
}
