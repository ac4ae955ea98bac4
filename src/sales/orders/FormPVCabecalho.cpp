/*
 * Builds the header page and keeps its widgets in step with m_cab, the header held in memory.
 * CriarCabecalho has to run first, because the other methods use the controls and lookups it
 * creates. A code picked in a lookup goes to an Escolher method, which checks it, writes it to
 * m_cab and returns whether it was taken. The customer comes before plan and operation, and the
 * charge type needs customer and plan. ExibirCabecalho copies m_cab to the screen, while LerCampos
 * brings back the fields that have no lookup. While m_novo is set, the chosen codes are also
 * passed to GuardarCodigosPedidoDigitando.
 */
#include "sales/orders/FormPV.h"

#include "sales/orders/AcoesPedido.h"
#include "sales/orders/ExclusaoPedido.h"
#include "sales/orders/FormExc.h"
#include "sales/orders/FormPVBusca.h"
#include "sales/orders/PainelItemPedido.h"
#include "sales/orders/PainelPlanoNegociado.h"
#include "sales/orders/PlanoNegociado.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BotoesCadastro.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/AberturaJanelasBalcao.h"
#include "framework/forms/Mensagem.h"
#include "framework/forms/PaginaRolavel.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/HabilitacaoControles.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EventoSQLLookup.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "sales/orders/AlteracaoPedido.h"
#include "sales/orders/ClientePedido.h"
#include "shell/ModeloPrivAcaoUsuario.h"
#include "sales/orders/ImportacaoProposta.h"
#include "sales/orders/ItemPedido.h"
#include "sales/orders/LookupsPedido.h"
#include "sales/orders/FormExt.h"
#include "sales/orders/GradeConsultaPedido.h"
#include "sales/orders/RegrasPrazoCredito.h"
#include "sales/orders/VinculoLookupPedido.h"
#include "shell/DespachoRotinas.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextCursor>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

// The header tab of the order window ("Pedido"): the codes of rep, customer, company, charge
// type, plan, operation, reference invoice and delivery address with their lookups and
// descriptions, the status and freight radios, the observations; the checks of each code
// chosen (blocked customer, financial pendencies, customer group, the plan's charge types, the
// charge type's commission) and of the status. The rules live in CabecalhoPedido.h,
// ClientePedido.h and RegrasPrazoCredito.h.

namespace {

// The statuses of the radio "Situação", in order.
const char *const kStatusRadioPV[] = {"AP", "AB", "AA", "MP", "MT", "FT"};
// Captions parallel to kStatusRadioPV: the shared index is also the button id in GrupoStatus, so a
// status added or moved in one list must be added or moved in the other, and the loops that count
// to 6 must follow.
const char *const kLegendasStatusPV[] = {"Orçamento", "Bloqueado", "Aprovado", "Separando", "Montado", "Faturado"};
// The codes kept in m_cab.tipoFrete, parallel to the captions below. The index is the button id,
// not the code: button 3 is "Sem Frete" and stores "9".
const char *const kFretesPV[] = {"0", "1", "2", "9"};
const char *const kLegendasFretePV[] = {"Emitente", "Destinatário", "Terceiros", "Sem Frete"};
// the length of the stored observations
constexpr int kMaximoObservacao = 254;

QString dinheiroCabecalhoPV(const Decimal &v) { return FormatarNumero(QStringLiteral("#,##0.00"), v); }

} // namespace

void TFormPV::CriarCabecalho(QWidget *pagina)
{
    auto *g = new QGridLayout(pagina);
    g->setContentsMargins(4, 4, 4, 4);
    auto rotulo = [pagina](const char *texto) { return new QLabel(QString::fromUtf8(texto), pagina); };

    DBEditRcaCod = editCodigoPV(pagina, "DBEditRcaCod");
    bbRCA = botaoListaPV(pagina, "bbRCA");
    EditRcaDes = editDescricaoPV(pagina, "EditRcaDes");
    DBEditCliCod = editCodigoPV(pagina, "DBEditCliCod");
    bbCli = botaoListaPV(pagina, "bbCli");
    EditCliDes = editDescricaoPV(pagina, "EditCliDes");
    sbCli = botaoListaPV(pagina, "sbCli", QStringLiteral("+"));
    EditFantasia = editDescricaoPV(pagina, "EditFantasia");
    EditCNPJCPF = editDescricaoPV(pagina, "EditCNPJCPF");
    EditLimite = editDescricaoPV(pagina, "EditLimite");
    EditLimiteDisp = editDescricaoPV(pagina, "EditLimiteDisp");
    EditBairro = editDescricaoPV(pagina, "EditBairro");
    EditLocalidade = editDescricaoPV(pagina, "EditLocalidade");
    DBEditEmpCod = editCodigoPV(pagina, "DBEditEmpCod");
    bbEmp = botaoListaPV(pagina, "bbEmp");
    EditEmpDes = editDescricaoPV(pagina, "EditEmpDes");
    // r is the current grid row. The last widget added to a row advances it with r++, so a widget
    // added to an existing row has to go before that call.
    int r = 0;
    g->addWidget(rotulo("Vendedor"), r, 0);
    g->addWidget(linhaPV({DBEditRcaCod, bbRCA, EditRcaDes}), r++, 1, 1, 3);
    g->addWidget(rotulo("Cliente"), r, 0);
    g->addWidget(linhaPV({DBEditCliCod, bbCli, EditCliDes, sbCli}), r++, 1, 1, 3);
    g->addWidget(rotulo("Nome Fantasia"), r, 0);
    g->addWidget(EditFantasia, r, 1);
    g->addWidget(rotulo("CNPJ/CPF"), r, 2);
    g->addWidget(EditCNPJCPF, r++, 3);
    g->addWidget(rotulo("Limite"), r, 0);
    g->addWidget(EditLimite, r, 1);
    g->addWidget(rotulo("Limite Disponível"), r, 2);
    g->addWidget(EditLimiteDisp, r++, 3);
    g->addWidget(rotulo("Bairro"), r, 0);
    g->addWidget(EditBairro, r, 1);
    g->addWidget(rotulo("Localidade"), r, 2);
    g->addWidget(EditLocalidade, r++, 3);
    g->addWidget(rotulo("Empresa"), r, 0);
    g->addWidget(linhaPV({DBEditEmpCod, bbEmp, EditEmpDes}), r++, 1, 1, 3);

    DBRadioGroupSta = new QGroupBox(QStringLiteral("Situação"), pagina);
    DBRadioGroupSta->setObjectName(QStringLiteral("DBRadioGroupSta"));
    GrupoStatus = new QButtonGroup(DBRadioGroupSta);
    auto *ls = new QHBoxLayout(DBRadioGroupSta);
    for (int i = 0; i < 6; ++i) {
        auto *b = new QRadioButton(QString::fromUtf8(kLegendasStatusPV[i]), DBRadioGroupSta);
        b->setObjectName(QStringLiteral("RadioSta") + QString::fromLatin1(kStatusRadioPV[i]));
        // The id given here is the index into kStatusRadioPV, which the click handler and the
        // loops over the buttons rely on.
        GrupoStatus->addButton(b, i);
        ls->addWidget(b);
    }
    // idClicked comes from a user's click and not from setChecked, so the methods can move the
    // radio back without entering EscolherStatus again.
    connect(GrupoStatus, &QButtonGroup::idClicked, this, [this](int id) { EscolherStatus(QString::fromLatin1(kStatusRadioPV[id])); });
    DBCheckBoxBloq = new QCheckBox(QStringLiteral("Bloqueado Auto."), pagina);
    DBCheckBoxBloq->setObjectName(QStringLiteral("DBCheckBoxBloq"));
    DBCheckBoxBloq->setToolTip(QStringLiteral("Pedido bloqueado com desconto para ser aprovado"));
    // Together with NoFocus this makes the box a plain indicator: neither mouse nor keyboard can
    // toggle it, yet it is not greyed as a disabled box would be. ExibirCabecalho sets it from
    // m_cab.bloqueado.
    DBCheckBoxBloq->setAttribute(Qt::WA_TransparentForMouseEvents);
    DBCheckBoxBloq->setFocusPolicy(Qt::NoFocus);
    bbDetalheBloqueio = new QPushButton(QStringLiteral("Detalhes Bloq."), pagina);
    bbDetalheBloqueio->setObjectName(QStringLiteral("bbDetalheBloqueio"));
    connect(bbDetalheBloqueio, &QPushButton::clicked, this, [this] { bbDetalheBloqueioClick(); });
    g->addWidget(DBRadioGroupSta, r, 0, 1, 3);
    g->addWidget(linhaPV({DBCheckBoxBloq, bbDetalheBloqueio}), r++, 3);

    DBEditTCCod = editCodigoPV(pagina, "DBEditTCCod");
    bbTC = botaoListaPV(pagina, "bbTC");
    EditTCDes = editDescricaoPV(pagina, "EditTCDes");
    DBEditPPCod = editCodigoPV(pagina, "DBEditPPCod");
    bbPP = botaoListaPV(pagina, "bbPP");
    EditPPDes = editDescricaoPV(pagina, "EditPPDes");
    EditPrazoMedio = editDescricaoPV(pagina, "EditPrazoMedio");
    EditPrazoMedio->setMaximumWidth(60);
    DBEditOpnfCod = editCodigoPV(pagina, "DBEditOpnfCod");
    bbOPNF = botaoListaPV(pagina, "bbOPNF");
    EditOpnfDes = editDescricaoPV(pagina, "EditOpnfDes");
    DBEditDtProg = new QDateEdit(pagina);
    DBEditDtProg->setObjectName(QStringLiteral("DBEditDtProg"));
    DBEditDtProg->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DBEditDtProg->setCalendarPopup(true);
    DBEditPedCli = new QLineEdit(pagina);
    DBEditPedCli->setObjectName(QStringLiteral("DBEditPedCli"));
    DBEditPedCli->setMaxLength(15);
    DBEditNfRefCod = editCodigoPV(pagina, "DBEditNfRefCod");
    bbNfRef = botaoListaPV(pagina, "bbNfRef");
    EditNfRefDes = editDescricaoPV(pagina, "EditNfRefDes");
    g->addWidget(rotulo("Cobrança"), r, 0);
    g->addWidget(linhaPV({DBEditTCCod, bbTC, EditTCDes}), r, 1);
    g->addWidget(rotulo("Plano"), r, 2);
    g->addWidget(linhaPV({DBEditPPCod, bbPP, EditPPDes, EditPrazoMedio}), r++, 3);
    g->addWidget(rotulo("Operação da Nota Fiscal"), r, 0);
    g->addWidget(linhaPV({DBEditOpnfCod, bbOPNF, EditOpnfDes}), r, 1);
    g->addWidget(rotulo("Programado P/"), r, 2);
    g->addWidget(linhaPV({DBEditDtProg, rotulo("Ped.Cliente"), DBEditPedCli}), r++, 3);
    g->addWidget(rotulo("Nota fiscal de referência"), r, 0);
    // The row is not advanced here, because the freight box added below fills columns 2 and 3 of
    // the same row.
    g->addWidget(linhaPV({DBEditNfRefCod, bbNfRef, EditNfRefDes}), r, 1);

    DBRadioGroupFrete = new QGroupBox(QStringLiteral("Tipo de Frete"), pagina);
    DBRadioGroupFrete->setObjectName(QStringLiteral("DBRadioGroupFrete"));
    GrupoFrete = new QButtonGroup(DBRadioGroupFrete);
    auto *lfr = new QHBoxLayout(DBRadioGroupFrete);
    for (int i = 0; i < 4; ++i) {
        auto *b = new QRadioButton(QString::fromUtf8(kLegendasFretePV[i]), DBRadioGroupFrete);
        GrupoFrete->addButton(b, i);
        lfr->addWidget(b);
    }
    g->addWidget(DBRadioGroupFrete, r++, 2, 1, 2);

    GroupBoxEntrega = new QGroupBox(QStringLiteral("Endereço de Entrega"), pagina);
    GroupBoxEntrega->setObjectName(QStringLiteral("GroupBoxEntrega"));
    auto *lent = new QHBoxLayout(GroupBoxEntrega);
    DBEditCliEndCod = editCodigoPV(GroupBoxEntrega, "DBEditCliEndCod");
    bbCliEnd = botaoListaPV(GroupBoxEntrega, "bbCliEnd");
    EditCliEndDes = editDescricaoPV(GroupBoxEntrega, "EditCliEndDes");
    lent->addWidget(DBEditCliEndCod);
    lent->addWidget(bbCliEnd);
    lent->addWidget(EditCliEndDes, 1);
    g->addWidget(GroupBoxEntrega, r++, 0, 1, 4);

    PageControlObs = new QTabWidget(pagina);
    PageControlObs->setObjectName(QStringLiteral("PageControlObs"));
    // Makes one observation memo. It is created without a parent; addTab hands it to the tab
    // widget, which then owns it.
    auto memo = [this](const char *nome) {
        auto *m = new QPlainTextEdit;
        m->setObjectName(QString::fromLatin1(nome));
        m->setMinimumHeight(60);
        m->setMaximumHeight(90);
        connect(m, &QPlainTextEdit::textChanged, this, [this, m] {
            // the stored observation holds 254 characters: no more are typed or pasted
            if (m->toPlainText().size() > kMaximoObservacao) {
                // setPlainText moves the cursor to the start, so its place is saved and put back,
                // held within the new length. With 250 characters typed and 10 pasted at the end,
                // the cursor goes from 260 to 254 and the last 6 characters are lost. The inner
                // setPlainText fires this handler again with a text that fits, and that nested
                // call updates the tab titles, so this one can return.
                QTextCursor cursor = m->textCursor();
                const int posicao = std::min<int>(cursor.position(), kMaximoObservacao);
                m->setPlainText(m->toPlainText().left(kMaximoObservacao));
                cursor = m->textCursor();
                cursor.setPosition(posicao);
                m->setTextCursor(cursor);
                return;
            }
            // The order must match the addTab calls below, as i is used as the tab index. A memo
            // not created yet is still null and is skipped.
            const QPlainTextEdit *memos[] = {MemoObsNF, MemoObsPed, MemoObsMapa};
            const char *titulos[] = {"Observação da Nota Fiscal", "Observação do Pedido", "Obeservação do Mapeamento"};
            // Each title is built anew from its base text, so the marker is not appended twice and
            // disappears once the memo is empty.
            for (int i = 0; i < 3; ++i)
                if (memos[i])
                    PageControlObs->setTabText(i, QString::fromUtf8(titulos[i])
                                                      + (memos[i]->toPlainText().isEmpty() ? QString() : QStringLiteral(" - NOVA OBSERVAÇÃO")));
        });
        return m;
    };
    MemoObsNF = memo("MemoObsNF");
    MemoObsPed = memo("MemoObsPed");
    MemoObsMapa = memo("MemoObsMapa");
    PageControlObs->addTab(MemoObsNF, QStringLiteral("Observação da Nota Fiscal"));
    PageControlObs->addTab(MemoObsPed, QStringLiteral("Observação do Pedido"));
    PageControlObs->addTab(MemoObsMapa, QStringLiteral("Obeservação do Mapeamento"));
    g->addWidget(PageControlObs, r++, 0, 1, 4);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(r, 1);

    for (QLineEdit *e : {DBEditRcaCod, DBEditCliCod, DBEditEmpCod, DBEditTCCod, DBEditPPCod, DBEditOpnfCod, DBEditNfRefCod, DBEditCliEndCod})
        TCompCtrl::Create(e)->SomenteNumeros();
    // Each binding gets two functions: one receives a picked code and answers whether it is
    // accepted, the other gives the code now held in m_cab.
    VincularLookupPedido(TCampoLookupPedido::Rca, DBEditRcaCod, bbRCA, {EditRcaDes}, [this](int c) { return EscolherRCA(c); },
                         [this] { return m_cab.rca; });
    auto *cli = VincularLookupPedido(TCampoLookupPedido::Cliente, DBEditCliCod, bbCli, {EditCliDes, EditFantasia},
                                     [this](int c) { return EscolherCliente(c); }, [this] { return m_cab.cliente; });
    cli->DefinirDestaque(QStringLiteral("clibloq"), QStringLiteral("S"), Qt::red);
    // Company and reference invoice are taken without a check, so their functions store the code
    // directly and accept it.
    VincularLookupPedido(TCampoLookupPedido::Empresa, DBEditEmpCod, bbEmp, {EditEmpDes},
                         [this](int c) {
                             m_cab.empresa = c;
                             return true;
                         },
                         [this] { return m_cab.empresa; });
    VincularLookupPedido(TCampoLookupPedido::Cobranca, DBEditTCCod, bbTC, {EditTCDes}, [this](int c) { return EscolherCobranca(c); },
                         [this] { return m_cab.cobranca; });
    VincularLookupPedido(TCampoLookupPedido::Plano, DBEditPPCod, bbPP, {EditPPDes, EditPrazoMedio}, [this](int c) { return EscolherPlano(c); },
                         [this] { return m_cab.plano; });
    VincularLookupPedido(TCampoLookupPedido::Operacao, DBEditOpnfCod, bbOPNF, {EditOpnfDes}, [this](int c) { return EscolherOperacao(c); },
                         [this] { return m_cab.operacao; });
    VincularLookupPedido(TCampoLookupPedido::NotaReferencia, DBEditNfRefCod, bbNfRef, {EditNfRefDes},
                         [this](int c) {
                             m_cab.notaReferencia = c;
                             return true;
                         },
                         [this] { return m_cab.notaReferencia; });
    VincularLookupPedido(TCampoLookupPedido::Endereco, DBEditCliEndCod, bbCliEnd, {EditCliEndDes},
                         [this](int c) {
                             // Delivery addresses belong to a customer, so without one the code is
                             // refused before m_cab is touched.
                             if (m_cab.cliente <= 0) {
                                 MostrarMensagem(QStringLiteral("Selecione o Cliente"), tmInformacao);
                                 return false;
                             }
                             m_cab.endereco = c;
                             return true;
                         },
                         [this] { return m_cab.endereco; });
    connect(sbCli, &QToolButton::clicked, this, [this] { sbCliClick(); });
}

// Binds a code field through the free function of the same name; the leading :: is needed because
// this member hides it. The context is passed as a function and not as a value, so it can be built
// from the header as it stands when asked for. The pair is recorded in m_lookups for LookupDe.
TCriadorLookup *TFormPV::VincularLookupPedido(TCampoLookupPedido campo, QLineEdit *edit, QToolButton *botao, const QList<QWidget *> &descricoes,
                                              std::function<bool(int)> escolher, std::function<int()> atual)
{
    auto *lookup = ::VincularLookupPedido(this, campo, edit, botao, descricoes, [this] { return ContextoLookup(); }, std::move(escolher), std::move(atual));
    m_lookups.append({edit, lookup});
    return lookup;
}

// Gives nullptr for a field that was not bound through VincularLookupPedido, so the result needs a
// check before use.
TCriadorLookup *TFormPV::LookupDe(QLineEdit *edit) const
{
    for (const auto &[e, l] : m_lookups)
        if (e == edit) return l;
    return nullptr;
}

// Collects the header values a lookup may filter by. It reads m_cab, the description of the plan
// and the item grid, and queries the operation's status on each call.
TContextoLookupPedido TFormPV::ContextoLookup() const
{
    TContextoLookupPedido c;
    c.empresa = m_cab.empresa > 0 ? m_cab.empresa : EmpresaAtual;
    c.cliente = m_cab.cliente;
    c.rca = m_cab.rca;
    // The average term is read from the screen, since m_cab holds just the plan's code; an empty
    // field gives 0.
    c.prazoMedio = EditPrazoMedio->text().toInt();
    // A CPF has 11 digits and a CNPJ has 14, so fewer than 12 means a person. This works because
    // m_documentoCliente holds digits alone: a CPF with its punctuation is 14 characters long and
    // would pass for a CNPJ. Without a customer the flag is true.
    c.clienteCPF = m_cab.cliente <= 0 || m_documentoCliente.size() < 12;
    c.statusOperacao = StatusOperacao();
    c.temItens = DBGrid2->rowCount() > 0;
    return c;
}

QString TFormPV::StatusOperacao() const
{
    // Without an operation the status is an empty text and no query is made.
    if (m_cab.operacao <= 0) return {};
    return ValorTexto(SelecionarValor(QStringLiteral("select opnfsta from opnf where opnfcod = :0"), m_cab.operacao));
}

// Copies the fields without a lookup from the screen to m_cab. Codes and status are left out
// because the Escolher methods write them as they are accepted. Call it before using these fields
// of m_cab, which do not follow the typing.
void TFormPV::LerCampos()
{
    m_cab.pedidoCliente = DBEditPedCli->text().trimmed();
    m_cab.programado = DBEditDtProg->date();
    // checkedId is -1 while no button is checked; the first code, "0", is stored then instead of
    // reading before the array.
    const int frete = GrupoFrete->checkedId();
    m_cab.tipoFrete = QString::fromLatin1(kFretesPV[frete >= 0 ? frete : 0]);
    m_cab.obsNF = MemoObsNF->toPlainText();
    m_cab.obsPedido = MemoObsPed->toPlainText();
    m_cab.obsMapa = MemoObsMapa->toPlainText();
}

// Takes the user to the field a check complained about and shows the message. A field name that is
// not in the list moves no focus, but the message still appears.
void TFormPV::MostrarErroCampo(const QString &mensagem, const QString &campo)
{
    const QList<QPair<QString, QWidget *>> campos = {{QStringLiteral("rca"), DBEditRcaCod},      {QStringLiteral("cliente"), DBEditCliCod},
                                                     {QStringLiteral("operacao"), DBEditOpnfCod}, {QStringLiteral("plano"), DBEditPPCod},
                                                     {QStringLiteral("cobranca"), DBEditTCCod}};
    for (const auto &[nome, controle] : campos)
        if (nome == campo) {
            // The header page is brought forward first, as a control on a hidden page cannot take
            // the focus at once.
            PageControl1->setCurrentIndex(0);
            controle->setFocus(Qt::OtherFocusReason);
        }
    MostrarMensagem(mensagem, tmAdvertencia);
}

// Redraws the whole header from m_cab. Text typed but not yet read by LerCampos is replaced.
void TFormPV::ExibirCabecalho()
{
    const TCabecalhoPedido &c = m_cab;
    MostrarCodigos();
    DBEditPedCli->setText(c.pedidoCliente);
    // A QDateEdit cannot show an empty date and ignores an invalid one, so today stands in; the
    // next LerCampos then stores that date in m_cab.
    DBEditDtProg->setDate(c.programado.isValid() ? c.programado : QDate::currentDate());
    for (int i = 0; i < 4; ++i)
        if (c.tipoFrete == QLatin1String(kFretesPV[i])) GrupoFrete->button(i)->setChecked(true);
    // An exclusive group refuses to uncheck its checked button. Lifting the rule for the loop lets
    // a status outside the six leave the whole group clear.
    GrupoStatus->setExclusive(false);
    for (int i = 0; i < 6; ++i) GrupoStatus->button(i)->setChecked(c.status == QLatin1String(kStatusRadioPV[i]));
    GrupoStatus->setExclusive(true);
    DBCheckBoxBloq->setChecked(c.bloqueado);
    // Filling the memos fires their textChanged handler, which sets the tab titles and applies the
    // length limit to loaded text as well.
    MemoObsNF->setPlainText(c.obsNF);
    MemoObsPed->setPlainText(c.obsPedido);
    MemoObsMapa->setPlainText(c.obsMapa);
}

// Redraws codes, descriptions and top labels from m_cab but leaves dates, freight, status and
// observations alone, so it can run in the middle of an edit. A code of 0 is shown as an empty
// field.
void TFormPV::MostrarCodigos()
{
    const TCabecalhoPedido &c = m_cab;
    const TDescricoesPedido d = DescreverCodigosPedido(c);
    auto codigo = [](int v) { return v > 0 ? QString::number(v) : QString(); };
    DBEditEmpCod->setText(codigo(c.empresa));
    EditEmpDes->setText(d.empresa);
    DBEditRcaCod->setText(codigo(c.rca));
    EditRcaDes->setText(d.rca);
    DBEditCliCod->setText(codigo(c.cliente));
    EditCliDes->setText(d.cliente);
    EditFantasia->setText(d.fantasia);
    EditCNPJCPF->setText(d.documento);
    // Refreshed together with the shown document, since ContextoLookup counts its digits to tell a
    // CPF from a CNPJ.
    m_documentoCliente = d.documento;
    m_documentoCliente.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    EditLimite->setText(c.cliente > 0 ? dinheiroCabecalhoPV(d.limite) : QString());
    EditLimiteDisp->setText(c.cliente > 0 ? dinheiroCabecalhoPV(CreditoDisponivel(c.cliente, 0)) : QString());
    EditBairro->setText(d.bairro);
    EditLocalidade->setText(d.localidade);
    DBEditTCCod->setText(codigo(c.cobranca));
    EditTCDes->setText(d.cobranca);
    DBEditPPCod->setText(codigo(c.plano));
    EditPPDes->setText(d.plano);
    EditPrazoMedio->setText(c.plano > 0 ? QString::number(d.prazoMedio) : QString());
    DBEditOpnfCod->setText(codigo(c.operacao));
    EditOpnfDes->setText(d.operacao);
    DBEditNfRefCod->setText(codigo(c.notaReferencia));
    EditNfRefDes->setText(d.notaReferencia);
    DBEditCliEndCod->setText(codigo(c.endereco));
    EditCliEndDes->setText(d.endereco);
    LabelClienteTopo->setText(d.cliente);
    LabelFantasiaTopo->setText(d.fantasia);
    // The price book depends on representative, customer and company together, so the label stays
    // empty until there is a customer.
    LabelTabelaPreco->setText(c.cliente > 0 ? ValorTexto(SelecionarValor(QStringLiteral("select lpdes from lp where lpcod = f_retorna_livro(:0, :1, :2)"),
                                                                         {c.rca, c.cliente, c.empresa}))
                                            : QString());
    // The address box is shown when an address is already chosen or when the customer has at least
    // one address of type 'E'; the query runs just in the second case.
    GroupBoxEntrega->setVisible(c.endereco > 0 || (c.cliente > 0 && ::ExisteRegistro(QStringLiteral("select 1 from cliend where cliendcliparcod = :0 "
                                                                                                    "and cliendtipo = 'E'"),
                                                                                     c.cliente)));
}

// Removes the customer and the codes that depend on it: charge type, plan and address.
// Representative, company and operation stay. The codes in m_cab have to be zeroed before
// MostrarCodigos, which redraws from them.
void TFormPV::LimparCliente()
{
    m_cab.cliente = 0;
    m_cab.cobranca = 0;
    m_cab.plano = 0;
    m_cab.endereco = 0;
    m_documentoCliente.clear();
    for (QLineEdit *e : {DBEditCliCod, DBEditTCCod, EditTCDes, DBEditPPCod, EditPPDes, EditPrazoMedio, DBEditCliEndCod, EditCliEndDes}) e->clear();
    MostrarCodigos();
    if (m_novo) GuardarCodigosPedidoDigitando(m_cab);
}

// Takes a customer for the order. The checks run from the blocked flag through pendencies to the
// group, and m_cab is written after them. A refusal or an error during this goes through
// LimparCliente, so the customer chosen before is dropped too. Without an order number it returns
// false and changes nothing.
bool TFormPV::EscolherCliente(int cliente)
{
    if (m_cab.pedido <= 0) return false;
    try {
        VerificarClienteBloqueado(cliente);
        const PendenciaCliente p = VerificarPendenciasCliente(cliente, m_cab.status, m_cab.empresa);
        if (p.sinalizado) {
            // The question is asked just when the customer accepts negotiation; otherwise segue is
            // false at once and the order is refused without a choice.
            const bool segue = p.aceitaNegociacao
                               && MostrarMensagem(QStringLiteral("Esse cliente possui pendencias financeiras mas está configurado para aceitar pedidos "
                                                                 "nessa situação. Deseja continuar?"),
                                                  tmConfirmacao) == mrYes;
            if (!segue) {
                MostrarMensagem(p.motivo, tmInformacao);
                TFormExt(cliente, m_cab.empresa, this).exec();
                LimparCliente();
                return false;
            }
        }
        // The group analysis runs just when m_confBloqGrupo is "S". A blocked group refuses
        // without asking, while pendencies in the group leave the decision to the user.
        if (m_confBloqGrupo == QLatin1String("S")) {
            const TAnaliseGrupoCliente g = AnalisarGrupoCliente(cliente, this);
            if (g.bloqueado
                || (g.pendencias && MostrarMensagem(QStringLiteral("Deseja continuar com a venda para esse cliente?"), tmConfirmacao) != mrYes)) {
                LimparCliente();
                return false;
            }
        }
        // coalesce turns an unset plan or operation into 0, which the code below reads as "none".
        // The representative is also 0 when the linked one is not active (parsit other than 'A').
        auto q = AbrirConsulta(QStringLiteral("select coalesce(cli_plano_pagamento, 0) as plano, coalesce(cliopnfcod, 0) as opnf, cliobsnf, "
                                              "coalesce((select rcaparcod from rca join par on parcod = rcaparcod and parsit = 'A' "
                                              "where rcaparcod = clircaparcod), 0) as rca, parcnpjcpf "
                                              "from cli join par on parcod = cliparcod where cliparcod = :0"),
                               cliente);
        if (q->vazia()) throw ErroClientePedido(QStringLiteral("Cliente não encontrado."));
        const int cobranca = CobrancaDoCliente(cliente);
        m_cab.cliente = cliente;
        m_cab.cobranca = cobranca;
        // The old address belongs to the previous customer and must not stay with the new one.
        m_cab.endereco = 0;
        // The customer's plan and operation replace the current ones just when they are set: with
        // plan 7 in the header and 0 at the customer, 7 stays. The charge type above is replaced
        // in either case.
        if (q->inteiro(QStringLiteral("plano")) > 0) m_cab.plano = q->inteiro(QStringLiteral("plano"));
        if (q->inteiro(QStringLiteral("opnf")) > 0) m_cab.operacao = q->inteiro(QStringLiteral("opnf"));
        if (m_canal == QLatin1String("TL")) {
            const int rca = q->inteiro(QStringLiteral("rca"));
            if (rca > 0) {
                // In channel TL a representative already in the order is kept: with 12 in the
                // header and 30 at the customer, 12 stays. A customer without an active
                // representative sets the code to 0.
                if (m_cab.rca <= 0) m_cab.rca = rca;
                if (m_cab.rca <= 0) throw ErroClientePedido(QStringLiteral("Não existe RCA associado a este cliente."));
            } else {
                m_cab.rca = 0;
            }
        }
        m_documentoCliente = q->texto(QStringLiteral("parcnpjcpf"));
        m_documentoCliente.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        // the customer needs a price book of its own state in the company
        LivroClientePedido(cliente, m_cab.empresa);
        // LerCampos saves what was typed so far, the old invoice note included, so the customer's
        // note has to be assigned after it or it would be overwritten.
        LerCampos();
        m_cab.obsNF = q->texto(QStringLiteral("cliobsnf"));
        MemoObsNF->setPlainText(m_cab.obsNF);
        if (m_novo) GuardarCodigosPedidoDigitando(m_cab);
        MostrarCodigos();
        CarregarDadosRCA();
        AtualizarAbasCliente();
        // The plan may have come with the customer or been there before; either way items already
        // in the order may need new prices.
        if (m_cab.plano > 0) PlanoEscolhido();
        return true;
    } catch (const ErroClientePedido &e) {
        // An exception with an empty message refuses the customer silently; the fields are cleared
        // all the same.
        if (!e.mensagem().isEmpty()) MostrarMensagem(e.mensagem(), tmInformacao);
        LimparCliente();
        return false;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
        LimparCliente();
        return false;
    }
}

// Shared guard of plan, charge type and operation: it shows the message itself, so a caller just
// returns false.
bool TFormPV::ExigirCliente()
{
    if (m_cab.cliente > 0) return true;
    MostrarMensagem(QStringLiteral("Informe o Cliente"), tmInformacao);
    return false;
}

bool TFormPV::EscolherRCA(int rca)
{
    m_cab.rca = rca;
    EditRcaDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), rca)));
    if (m_novo) GuardarCodigosPedidoDigitando(m_cab);
    CarregarDadosRCA();
    return true;
}

// Takes a payment plan, drops a charge type that no longer fits it, and then has the item prices
// and the special discount promotions brought up to date. The charge type is settled first,
// because the promotions are updated with it.
bool TFormPV::EscolherPlano(int plano)
{
    if (!ExigirCliente()) return false;
    m_cab.plano = plano;
    auto q = AbrirConsulta(QStringLiteral("select plpgdes, plpgpzmedio from plpg where plpgcod = :0"), plano);
    EditPPDes->setText(q->texto(QStringLiteral("plpgdes")));
    EditPrazoMedio->setText(QString::number(q->inteiro(QStringLiteral("plpgpzmedio"))));
    // the charge type stays only while it still fits the plan's term for the customer
    if (m_cab.cobranca > 0
        && !::ExisteRegistro(QStringLiteral("select 1 from clitc join tc on tccod = clitctccod where clitccliparcod = :0 and clitctccod = :1 "
                                          "and tccom = 'S' and :2 between coalesce(tcpzmediomin, 0) and coalesce(tcpzmediomax, 0)"),
                           {m_cab.cliente, m_cab.cobranca, q->inteiro(QStringLiteral("plpgpzmedio"))})) {
        // The charge type is dropped when it is not linked to the customer, its tccom is not 'S'
        // or the plan's average term is out of range. With limits 0 to 30 a plan of 45 days drops
        // it. Unset limits count as 0, so such a type fits just a term of 0.
        m_cab.cobranca = 0;
        DBEditTCCod->clear();
        EditTCDes->clear();
    }
    if (m_novo) GuardarCodigosPedidoDigitando(m_cab);
    PlanoEscolhido();
    AtualizarPromocoesDescontoEspecial(m_cab.pedido, m_cab.empresa, m_cab.plano, m_cab.cobranca);
    return true;
}

// Recalculates the item prices after a plan change. It does nothing without an order number, a
// plan or at least one item, so EscolherCliente and EscolherPlano can call it without checking.
void TFormPV::PlanoEscolhido()
{
    if (m_cab.pedido <= 0 || m_cab.plano <= 0) return;
    if (!::ExisteRegistro(QStringLiteral("select 1 from pvi where pvipvcod = :0 and pvipvempparcod = :1"), {m_cab.pedido, m_cab.empresa})) return;
    // only users who may keep the prices are asked
    if (ModeloPrivAcaoUsuario::NaoRecalcularPrecoTrocaPlano()
        && MostrarMensagem(QStringLiteral("Deseja recalcular os preços dos itens de acordo com o plano de pagamento selecionado?"), tmConfirmacao)
               != mrYes)
        return;
    try {
        RecalcularPrecosItens(ContextoItens());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    // Runs after a failed recalculation too, so the window is redrawn in both cases.
    MostrarPedido();
}

// Takes a charge type. Customer and plan are required because the minimum for a boleto is worked
// out from both. m_cab.cobranca gets the new code after the last check.
bool TFormPV::EscolherCobranca(int cobranca)
{
    if (!ExigirCliente()) return false;
    if (m_cab.plano <= 0) {
        MostrarMensagem(QStringLiteral("Informe o Plano de Pagamento"), tmInformacao);
        return false;
    }
    // The three tables are not joined to each other; each is narrowed to one key, so a missing
    // charge type, customer or plan gives no row and the code is refused without a message. The
    // minimum is clidespbol times the number of instalments: 50 with 3 instalments gives 150, and
    // an unset value gives 0.
    auto q = AbrirConsulta(QStringLiteral("select tcdes, tctdoc, coalesce(clidespbol, 0) * coalesce(plpgnumparc, 0) as minimo "
                                          "from tc, cli, plpg where tccod = :0 and cliparcod = :1 and plpgcod = :2"),
                           {cobranca, m_cab.cliente, m_cab.plano});
    if (q->vazia()) return false;
    // This just informs the user: the charge type is still accepted, and the order's total is not
    // compared here.
    if (q->texto(QStringLiteral("tctdoc")) == QLatin1String("BO") && q->decimal(QStringLiteral("minimo")) > Decimal())
        MostrarMensagem(QStringLiteral("Valor mínimo para boleto: ") + FormatarNumero(QStringLiteral("#,#00.00"), q->decimal(QStringLiteral("minimo"))),
                        tmInformacao);
    if (!ComissaoCobrancaConfigurada(m_cab.rca, cobranca)) {
        MostrarMensagem(QStringLiteral("Este tipo de cobrança não pode ser vendido enquanto não se configurar a comissão para a categoria deste "
                                       "R.C.A. e deste tipo de cobrança!"),
                        tmInformacao);
        // The refusal also drops the charge type chosen before, and the focus returns to the field
        // for another code.
        m_cab.cobranca = 0;
        DBEditTCCod->clear();
        EditTCDes->clear();
        DBEditTCCod->setFocus(Qt::OtherFocusReason);
        return false;
    }
    m_cab.cobranca = cobranca;
    EditTCDes->setText(q->texto(QStringLiteral("tcdes")));
    if (m_novo) GuardarCodigosPedidoDigitando(m_cab);
    AtualizarPromocoesDescontoEspecial(m_cab.pedido, m_cab.empresa, m_cab.plano, m_cab.cobranca);
    return true;
}

bool TFormPV::EscolherOperacao(int operacao)
{
    if (!ExigirCliente()) return false;
    m_cab.operacao = operacao;
    // In SQL, joining a text with null gives null, so without coalesce an operation with no status
    // would lose its whole description.
    EditOpnfDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select opnfdes || ' - ' || coalesce(opnfsta, '') from opnf where opnfcod = :0"),
                                                    operacao)));
    DBEditOpnfCod->setText(QString::number(operacao));
    if (m_novo) GuardarCodigosPedidoDigitando(m_cab);
    return true;
}

// Changes the status of the order. After a click the radio has already moved when this runs, so
// each refusal has to put the button back. Choosing the current status again skips the customer
// checks.
bool TFormPV::EscolherStatus(const QString &status)
{
    // Just these three can be chosen by hand; MP, MT and FT are shown by the radio but refused
    // here.
    static const QStringList escolhiveis{QStringLiteral("AP"), QStringLiteral("AB"), QStringLiteral("AA")};
    if (!escolhiveis.contains(status)) {
        MostrarMensagem(QStringLiteral("Só é possivel alterar a situação do pedido em Aprovado e/ou Pendente"), tmAdvertencia);
        // The way back is m_statusInicio and not the status chosen last: with AB there and AA
        // picked since, a click on FT returns the order to AB.
        for (int i = 0; i < 6; ++i)
            if (m_statusInicio == QLatin1String(kStatusRadioPV[i])) GrupoStatus->button(i)->setChecked(true);
        m_cab.status = m_statusInicio;
        return false;
    }
    // Puts the radio back to m_cab.status, so it must be called while that still holds the old
    // value. It also leads the user to the customer field, where the cause lies.
    const auto recusar = [this] {
        for (int i = 0; i < 6; ++i)
            if (m_cab.status == QLatin1String(kStatusRadioPV[i])) GrupoStatus->button(i)->setChecked(true);
        PageControl1->setCurrentIndex(0);
        DBEditCliCod->setFocus(Qt::OtherFocusReason);
    };
    // a blocked customer keeps the order where it was
    try {
        if (m_cab.cliente > 0 && status != m_cab.status) VerificarClienteBloqueado(m_cab.cliente);
    } catch (const Excecao &e) {
        // The radio is put back before the message opens, so the window behind it already shows
        // the status that stays in force.
        recusar();
        MostrarMensagem(e.mensagem(), tmInformacao);
        return false;
    }
    // approving: an overdue title (guarantor's too) or a returned cheque of a customer under
    // automatic block, unless he negotiates and the user goes on
    if (m_cab.cliente > 0 && status == QLatin1String("AA") && status != m_cab.status) {
        const PendenciaCliente p = VerificarPendenciasAprovacao(m_cab.cliente, m_cab.empresa);
        // Without aceitaNegociacao the question is skipped and the approval refused. With it, an
        // answer other than yes refuses as well; the reason and then the TFormExt window for this
        // customer follow.
        if (p.sinalizado
            && !(p.aceitaNegociacao
                 && MostrarMensagem(QStringLiteral("Esse cliente possui pendencias financeiras mas está configurado para aceitar pedidos nessa situação. "
                                                   "Deseja continuar?"),
                                    tmConfirmacao) == mrYes)) {
            recusar();
            MostrarMensagem(p.motivo, tmInformacao);
            TFormExt(m_cab.cliente, m_cab.empresa, this).exec();
            return false;
        }
    }
    // Reached after the checks have passed. The loop below checks the matching button, so the
    // radio is also right when the call did not come from a click on it.
    m_cab.status = status;
    for (int i = 0; i < 6; ++i)
        if (status == QLatin1String(kStatusRadioPV[i])) GrupoStatus->button(i)->setChecked(true);
    AtualizarAbasCliente();
    return true;
}
