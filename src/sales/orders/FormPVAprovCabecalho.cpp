// The header of the approval window: the code edits with their lookups and descriptions, what
// follows the choice of each code, and the header values (programmed date, remote code, the
// companion-invoice boxes, freight, insurance, index). The rules live in CabecalhoAprovacao.h
// and ValoresCabecalhoAprovacao.h.
#include "sales/orders/FormPVAprov.h"

#include "framework/business/DuvidaPreco.h"
#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/Sessao.h"
#include "sales/orders/FormExt.h"
#include "sales/orders/ItemPedido.h"
#include "sales/orders/VinculoLookupPedido.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Zero and negative codes mean none chosen and give an empty text, so an order without a guarantor
// shows a blank edit and not "0"; 12 gives "12".
QString codigoAprov(int v) { return v > 0 ? QString::number(v) : QString(); }

QString dinheiroAprov(const Decimal &v) { return FormatarNumero(QStringLiteral("#,##0.00"), v); }

// The mask has two fixed decimals and four optional ones, so an index keeps digits that the
// two-decimal money mask above would drop.
QString indiceAprov(const Decimal &v) { return FormatarNumero(QStringLiteral("#,##0.00####"), v); }

} // namespace

// Three steps whose order matters: the widgets are created, then laid out, then wired, since the
// lookups take pointers to edits, buttons and descriptions that must already exist. Run it once
// per window, as a second run would append every lookup to m_lookups again. The freight, insurance
// and index edits are not made here but in CriarValoresRodape.
void TFormPVAprov::CriarCabecalho(QVBoxLayout *v)
{
    auto *g = new QGridLayout;
    EditPedido = new QLineEdit(this);
    EditPedido->setObjectName(QStringLiteral("EditPedido"));
    EditPedido->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EditPedido));
    EditPedido->setMaximumWidth(100);
    LabelStatus = new QLabel(this);
    LabelStatus->setObjectName(QStringLiteral("LabelStatus"));
    LabelTotais = new QLabel(this);
    LabelTotais->setObjectName(QStringLiteral("LabelTotais"));

    DBEdit1 = editCodigoPV(this, "DBEdit1");
    bbRCA = botaoListaPV(this, "bbRCA");
    EditRcaDes = editDescricaoPV(this, "EditRcaDes");
    DBEdit20 = editCodigoPV(this, "DBEdit20");
    bbRCAAlt = botaoListaPV(this, "bbRCAAlt");
    EditRcaAltDes = editDescricaoPV(this, "EditRcaAltDes");
    DBEdit4 = editCodigoPV(this, "DBEdit4");
    bbCli = botaoListaPV(this, "bbCli");
    sbCli = botaoListaPV(this, "sbCli", QStringLiteral("+"));
    EditCliDes = editDescricaoPV(this, "EditCliDes");
    EditFantasia = editDescricaoPV(this, "EditFantasia");
    EditCNPJCPF = editDescricaoPV(this, "EditCNPJCPF");
    EditLimite = editDescricaoPV(this, "EditLimite");
    EditLimiteDisp = editDescricaoPV(this, "EditLimiteDisp");
    DBEdit2 = editCodigoPV(this, "DBEdit2");
    bbAval = botaoListaPV(this, "bbAval");
    EditAvalDes = editDescricaoPV(this, "EditAvalDes");
    DBEdit6 = editCodigoPV(this, "DBEdit6");
    bbTC = botaoListaPV(this, "bbTC");
    EditTCDes = editDescricaoPV(this, "EditTCDes");
    DBEdit7 = editCodigoPV(this, "DBEdit7");
    bbPP = botaoListaPV(this, "bbPP");
    EditPPDes = editDescricaoPV(this, "EditPPDes");
    DBEdit8 = editCodigoPV(this, "DBEdit8");
    bbOPNF = botaoListaPV(this, "bbOPNF");
    EditOpnfDes = editDescricaoPV(this, "EditOpnfDes");
    DBEditUF = editCodigoPV(this, "DBEditUF");
    DBEditUF->setMaximumWidth(40);
    DBEditUF->setMaxLength(2);
    // Lower case, one letter and an empty text all pass the validator, so editingFinished can
    // arrive with any of them. The handlers below upper-case the text before comparing it, and
    // whether the code is accepted is left to EscolherUF.
    DBEditUF->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z]{0,2}")), DBEditUF));
    bbUF = botaoListaPV(this, "bbUF");
    DBEditPedCli = editCodigoPV(this, "DBEditPedCli");
    DBEditPedCli->setMaxLength(15);
    DBEditPedCli->setMaximumWidth(130);
    for (QLineEdit *e : {EditLimite, EditLimiteDisp}) e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DBEditDtProg = new QDateEdit(this);
    DBEditDtProg->setObjectName(QStringLiteral("DBEditDtProg"));
    DBEditDtProg->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DBEditDtProg->setCalendarPopup(true);
    DBEditDtProg->setMaximumWidth(120);
    DBEditPedRemoto = editCodigoPV(this, "DBEditPedRemoto");
    DBEditPedRemoto->setMaxLength(10);
    DBEditPedRemoto->setMaximumWidth(100);
    DBCheckBoxAcomp = new QCheckBox(QStringLiteral("Acompanhamento"), this);
    DBCheckBoxAcomp->setObjectName(QStringLiteral("DBCheckBoxAcomp"));
    DBCheckBoxIEAcomp = new QCheckBox(QStringLiteral("I.E. para NF AComp."), this);
    DBCheckBoxIEAcomp->setObjectName(QStringLiteral("DBCheckBoxIEAcomp"));
    DBCheckBoxIEAcomp->setToolTip(QStringLiteral("Imprime Inscrição Estadual para Nota de acompanhamento"));

    // The captions carry accents ("Operação", "Disponível"), so they are decoded as UTF-8; a
    // Latin-1 conversion would show two wrong characters for each accented letter.
    const auto rotulo = [this](const char *texto) { return new QLabel(QString::fromUtf8(texto), this); };
    g->addWidget(rotulo("Pedido"), 0, 0);
    g->addWidget(linhaPV({EditPedido, rotulo("Sta"), LabelStatus}), 0, 1);
    g->addWidget(rotulo("UF"), 0, 2);
    g->addWidget(linhaPV({DBEditUF, bbUF, rotulo("Ped Cli"), DBEditPedCli}), 0, 3, Qt::AlignLeft);
    g->addWidget(rotulo("R.C.A."), 1, 0);
    g->addWidget(linhaPV({DBEdit1, bbRCA, EditRcaDes}), 1, 1);
    g->addWidget(rotulo("R.C.A. Alternativo"), 1, 2);
    g->addWidget(linhaPV({DBEdit20, bbRCAAlt, EditRcaAltDes}), 1, 3);
    g->addWidget(rotulo("Cliente"), 2, 0);
    g->addWidget(linhaPV({DBEdit4, bbCli, sbCli, EditCliDes}), 2, 1);
    g->addWidget(rotulo("Avalista"), 2, 2);
    g->addWidget(linhaPV({DBEdit2, bbAval, EditAvalDes}), 2, 3);
    g->addWidget(rotulo("CNPJ/CPF"), 3, 0);
    g->addWidget(linhaPV({EditCNPJCPF, rotulo("Fantasia"), EditFantasia}), 3, 1);
    g->addWidget(rotulo("Limite"), 3, 2);
    g->addWidget(linhaPV({EditLimite, rotulo("Disponível"), EditLimiteDisp}), 3, 3);
    g->addWidget(rotulo("Cobrança"), 4, 0);
    g->addWidget(linhaPV({DBEdit6, bbTC, EditTCDes}), 4, 1);
    g->addWidget(rotulo("Plano"), 4, 2);
    g->addWidget(linhaPV({DBEdit7, bbPP, EditPPDes}), 4, 3);
    g->addWidget(rotulo("Operação"), 5, 0);
    g->addWidget(linhaPV({DBEdit8, bbOPNF, EditOpnfDes}), 5, 1);
    g->addWidget(LabelTotais, 5, 2, 1, 2);
    g->addWidget(rotulo("Programado P/"), 6, 0);
    g->addWidget(linhaPV({DBEditDtProg, rotulo("Ped Remoto"), DBEditPedRemoto}), 6, 1, Qt::AlignLeft);
    g->addWidget(linhaPV({DBCheckBoxAcomp, DBCheckBoxIEAcomp}), 6, 3, Qt::AlignLeft);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    v->addLayout(g);

    // Only the seven numeric codes are limited to digits. DBEditUF and DBEditPedCli come from the
    // same editCodigoPV but hold text, so they stay out of this list.
    for (QLineEdit *e : {DBEdit1, DBEdit20, DBEdit4, DBEdit2, DBEdit6, DBEdit7, DBEdit8}) TCompCtrl::Create(e)->SomenteNumeros();
    // Wrapped in a lambda so that the context is built when a lookup asks for it. A context built
    // here would keep the customer, representative and operation of the moment the window was
    // created.
    const auto contexto = [this] { return ContextoLookup(); };
    // Ties one code edit to its list button, its description edits and two callbacks: escolher
    // passes a code to the matching Escolher method, and atual reads the code the loaded header
    // holds, which can differ from what is typed in the edit. The lookup is also kept in
    // m_lookups, where LookupDe finds it, and returned so that the customer's can be given its
    // highlight.
    const auto vincular = [this, contexto](TCampoLookupPedido campo, QLineEdit *edit, QToolButton *botao, const QList<QWidget *> &descricoes,
                                           std::function<bool(int)> escolher, std::function<int()> atual) {
        TCriadorLookup *l = VincularLookupPedido(this, campo, edit, botao, descricoes, contexto, std::move(escolher), std::move(atual));
        m_lookups.append({edit, l});
        return l;
    };
    vincular(TCampoLookupPedido::Rca, DBEdit1, bbRCA, {EditRcaDes}, [this](int c) { return EscolherRCA(c); }, [this] { return m_cab.pedido.rca; });
    vincular(TCampoLookupPedido::Rca, DBEdit20, bbRCAAlt, {EditRcaAltDes}, [this](int c) { return EscolherRCAAlternativo(c); },
             [this] { return m_cab.rcaAlternativo; });
    vincular(TCampoLookupPedido::Cliente, DBEdit4, bbCli, {EditCliDes}, [this](int c) { return EscolherCliente(c); },
             [this] { return m_cab.pedido.cliente; })
        ->DefinirDestaque(QStringLiteral("clibloq"), QStringLiteral("S"), Qt::red);
    vincular(TCampoLookupPedido::Avalista, DBEdit2, bbAval, {EditAvalDes}, [this](int c) { return EscolherAvalista(c); },
             [this] { return m_cab.avalista; });
    vincular(TCampoLookupPedido::Cobranca, DBEdit6, bbTC, {EditTCDes}, [this](int c) { return EscolherCobranca(c); },
             [this] { return m_cab.pedido.cobranca; });
    vincular(TCampoLookupPedido::Plano, DBEdit7, bbPP, {EditPPDes}, [this](int c) { return EscolherPlano(c); }, [this] { return m_cab.pedido.plano; });
    vincular(TCampoLookupPedido::Operacao, DBEdit8, bbOPNF, {EditOpnfDes}, [this](int c) { return EscolherOperacao(c); },
             [this] { return m_cab.pedido.operacao; });
    // the charge type's commission is checked for any charge type chosen from the list
    connect(bbTC, &QToolButton::pressed, this, [this] { m_cobrancaDaLista = true; });

    // the UF's code is its text: a lookup of its own
    auto *uf = new TCriadorLookup(DBEditUF, {}, nullptr, {});
    uf->SomenteNumeros = false;
    uf->Botao = bbUF;
    // The state list is asked for with an empty context, as it does not depend on the order's
    // customer, operation or items.
    uf->ProvedorSQL = [](QWidget *, int tipo, QString &sql) { sql = SQLLookupPedido(TCampoLookupPedido::UF, tipo, {}); };
    uf->EntregarSaida();
    m_lookups.append({DBEditUF, uf});
    // Reads the edit, so it serves typing and the list alike. An accepted state leads straight to
    // the header check, which moves the focus to the product code; a refused one stops here with
    // the focus back on the state.
    const auto escolherUF = [this] {
        if (EscolherUF(DBEditUF->text())) ValidarCabecalho();
    };
    // Writes only a real change: with "SP" on the order, typing "sp" or " SP" counts as unchanged
    // and nothing is written. The read-only test keeps the handler quiet when the order is not a
    // manifest sale or is not being edited.
    connect(DBEditUF, &QLineEdit::editingFinished, this, [this, escolherUF] {
        if (DBEditUF->isReadOnly() || DBEditUF->text().trimmed().toUpper() == m_cab.uf) return;
        escolherUF();
    });
    // Enter on an unchanged state has nothing to write but must still go on to the items, so the
    // check is called here. With a changed state this handler does nothing and the editingFinished
    // one writes and checks, which keeps the header check from running twice for one Enter.
    connect(DBEditUF, &QLineEdit::returnPressed, this, [this] {
        if (!DBEditUF->isReadOnly() && DBEditUF->text().trimmed().toUpper() == m_cab.uf) ValidarCabecalho();
    });
    connect(bbUF, &QToolButton::clicked, this, [this, uf, escolherUF] {
        if (uf->Pesquisar(bbUF)) escolherUF();
    });
    connect(sbCli, &QToolButton::clicked, this, [this] { sbCliClick(); });
    // "Ped Cli": kept when left; Enter checks the header before the items
    connect(DBEditPedCli, &QLineEdit::editingFinished, this, [this] {
        // Both sides are trimmed, so stored padding does not count as a change and merely passing
        // through the field writes nothing.
        if (m_editando && !DBEditPedCli->isReadOnly() && DBEditPedCli->text().trimmed() != m_cab.pedido.pedidoCliente.trimmed())
            GravarCodigoCabecalho([this] { EscolherPedidoClienteAprovacao(m_pedido, EmpresaAtual, DBEditPedCli->text()); });
    });
    connect(DBEditPedCli, &QLineEdit::returnPressed, this, [this] { ValidarCabecalho(); });

    connect(DBEditDtProg, &QDateEdit::editingFinished, this, [this] {
        if (!m_editando || DBEditDtProg->date() == m_cab.valores.programado) return;
        GravarValorCabecalho([this] { EscolherProgramadoAprovacao(m_pedido, EmpresaAtual, DBEditDtProg->date()); }, DBEditDtProg);
    });
    connect(DBEditPedRemoto, &QLineEdit::editingFinished, this, [this] {
        if (!m_editando || DBEditPedRemoto->text().trimmed() == m_cab.valores.pedidoRemoto) return;
        GravarValorCabecalho([this] { EscolherPedidoRemotoAprovacao(m_pedido, EmpresaAtual, DBEditPedRemoto->text()); }, DBEditPedRemoto);
    });
    const auto marca = [this](QCheckBox *caixa, MarcaCabecalhoAprovacao qual) {
        // The signal is clicked and not toggled: clicked comes only from the user, while
        // setChecked in MostrarValoresCabecalho would also emit toggled and write the value back
        // each time an order is shown.
        connect(caixa, &QCheckBox::clicked, this, [this, caixa, qual](bool marcada) {
            GravarValorCabecalho([this, qual, marcada] { EscolherMarcaAprovacao(m_pedido, EmpresaAtual, qual, marcada); }, caixa);
        });
    };
    marca(DBCheckBoxAcomp, MarcaCabecalhoAprovacao::Acompanhamento);
    marca(DBCheckBoxIEAcomp, MarcaCabecalhoAprovacao::InscricaoAcompanhamento);
}

// Builds the three decimal edits from one table, storing each new edit in its member through the
// pointer to pointer. Freight, insurance and index share the same handlers and differ only by the
// enum value, so a further value needs a row here, a branch in the choice of the current value,
// and its line in MostrarValoresCabecalho and AtualizarValoresCabecalho.
void TFormPVAprov::CriarValoresRodape(QBoxLayout *rodape)
{
    const struct {
        const char *rotulo, *nome;
        QLineEdit **edit;
        ValorCabecalhoAprovacao valor;
    } valores[] = {{"(+)Frete", "DBEditFrete", &DBEditFrete, ValorCabecalhoAprovacao::Frete},
                   {"(+)Seguro", "DBEditSeguro", &DBEditSeguro, ValorCabecalhoAprovacao::Seguro},
                   {"Índice", "DBEditIndice", &DBEditIndice, ValorCabecalhoAprovacao::Indice}};
    for (const auto &v : valores) {
        QLineEdit *e = new QLineEdit(this);
        *v.edit = e;
        e->setObjectName(QString::fromLatin1(v.nome));
        e->setMaximumWidth(90);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        TCompCtrl::Create(e)->SomenteValorDecimal();
        rodape->addWidget(new QLabel(QString::fromUtf8(v.rotulo), this));
        rodape->addWidget(e);
        // Copied out of the row because the handlers outlive the local table; a reference to v
        // captured in them would dangle once this method returns.
        const ValorCabecalhoAprovacao valor = v.valor;
        connect(e, &QLineEdit::editingFinished, this, [this, e, valor] {
            if (!m_editando || e->isReadOnly()) return;
            // Read from m_cab each time the edit is left, so the comparison follows the latest
            // reload of the header.
            const Decimal atual = valor == ValorCabecalhoAprovacao::Frete    ? m_cab.valores.frete
                                  : valor == ValorCabecalhoAprovacao::Seguro ? m_cab.valores.seguro
                                                                              : m_cab.valores.indice;
            try {
                // Compares numbers and not texts: with 10 stored, "10" and "10,00" read as the
                // same amount and nothing is written. A text that cannot be read is not reported
                // here; it goes on to the write, which refuses it through the usual message.
                if (LerValorCabecalhoAprovacao(valor, e->text()) == atual) return;
            } catch (const ErroCabecalhoPedido &) {
                // refused below, with the edit back to the order's value
            }
            if (!GravarValorCabecalho([this, e, valor] { EscolherValorAprovacao(m_pedido, EmpresaAtual, valor, e->text()); }, e)) return;
            // freight and insurance change the order's totals
            if (valor != ValorCabecalhoAprovacao::Indice) AbrirPedido(m_pedido);
        });
        // Enter goes on to the next control; while editing, freight and insurance first want
        // the header complete
        connect(e, &QLineEdit::returnPressed, this, [this, valor] {
            if (m_editando && valor != ValorCabecalhoAprovacao::Indice) {
                try {
                    ValidarCabecalhoAprovacao(m_pedido, EmpresaAtual);
                } catch (const ErroCabecalhoPedido &erro) {
                    MostrarMensagem(erro.mensagem(), tmAdvertencia);
                    FocarCampoCabecalho(erro.campo());
                    return;
                }
            }
            FocarProximoControle(this);
        });
    }
}

void TFormPVAprov::MostrarValoresCabecalho()
{
    // The bottom edits are created by their own method, so this can be called while they do not
    // exist yet. DBEditFrete is the first one created there and stands for all three.
    if (!DBEditFrete) return;
    const TValoresCabecalhoAprovacao &v = m_cab.valores;
    const bool temPedido = m_pedido > 0;
    {
        // setDate emits change signals just as a user's edit does; they are held back while the
        // order's date is shown and restored when this block ends.
        const QSignalBlocker bloqueio(DBEditDtProg);
        // A date edit cannot be empty, so an order without a valid programmed date shows today.
        // Only the display changes: m_cab.valores.programado stays invalid.
        DBEditDtProg->setDate(v.programado.isValid() ? v.programado : QDate::currentDate());
    }
    DBEditPedRemoto->setText(v.pedidoRemoto);
    DBCheckBoxAcomp->setChecked(v.acompanhamento);
    DBCheckBoxIEAcomp->setChecked(v.inscricaoAcompanhamento);
    // Without an order the amounts are blank, while an order with no freight shows a formatted
    // zero, so the two cases can be told apart on screen.
    DBEditFrete->setText(temPedido ? dinheiroAprov(v.frete) : QString());
    DBEditSeguro->setText(temPedido ? dinheiroAprov(v.seguro) : QString());
    DBEditIndice->setText(temPedido ? indiceAprov(v.indice) : QString());
}

void TFormPVAprov::AtualizarValoresCabecalho()
{
    if (!DBEditFrete) return;
    DBEditDtProg->setReadOnly(!m_editando);
    DBEditDtProg->setCalendarPopup(m_editando);
    for (QLineEdit *e : {DBEditPedRemoto, DBEditFrete, DBEditSeguro, DBEditIndice}) e->setReadOnly(!m_editando);
    // Qt check boxes have no read-only state, so they are disabled, whereas the edits stay
    // selectable for copying.
    for (QCheckBox *c : {DBCheckBoxAcomp, DBCheckBoxIEAcomp}) c->setEnabled(m_editando);
}

void TFormPVAprov::IniciarAlteracaoCabecalho()
{
    // The start is recorded before the header is loaded, so m_cab reflects the order as it stands
    // once the alteration has begun. The record is kept for DesistirAlteracaoCabecalho, which
    // hands it back if the user gives up.
    m_inicioAlteracao = IniciarAlteracaoAprovacao(m_pedido, EmpresaAtual);
    m_cab = CarregarCabecalhoAprovacao(m_pedido, EmpresaAtual);
    MostrarCabecalho();
}

void TFormPVAprov::DesistirAlteracaoCabecalho()
{
    // The record is emptied only after the call returns, so an exception leaves it available.
    // Neither m_cab nor the edits are refreshed here; the caller has to show the order again.
    DesistirAlteracaoAprovacao(m_pedido, EmpresaAtual, m_inicioAlteracao);
    m_inicioAlteracao = {};
}

// Adds the handling of a refusal to GravarCodigoCabecalho for values that have no lookup. True
// means written and reloaded. On a refusal m_cab still holds the order's values, so showing them
// again undoes what was typed, and the focus returns to campo. Exceptions other than
// ErroCabecalhoPedido pass through to the caller.
bool TFormPVAprov::GravarValorCabecalho(const std::function<void()> &gravar, QWidget *campo)
{
    bool gravado = false;
    try {
        gravado = GravarCodigoCabecalho(gravar);
    } catch (const ErroCabecalhoPedido &e) {
        // nothing written: the edit shows the order's value again
        MostrarValoresCabecalho();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        campo->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // False without an exception means the window is not in edit, so the control goes back to the
    // stored value; otherwise a clicked box would keep a mark the order does not have.
    if (!gravado) MostrarValoresCabecalho();
    return gravado;
}

// Returns null for an edit that has no lookup, such as DBEditPedCli, so callers must test the
// result.
TCriadorLookup *TFormPVAprov::LookupDe(QLineEdit *edit) const
{
    for (const auto &[e, l] : m_lookups)
        if (e == edit) return l;
    return nullptr;
}

TContextoLookupPedido TFormPVAprov::ContextoLookup() const
{
    TContextoLookupPedido c;
    c.empresa = EmpresaAtual;
    c.cliente = m_cab.pedido.cliente;
    c.rca = m_cab.pedido.rca;
    c.prazoMedio = m_cab.descricoes.prazoMedio;
    // With no customer chosen the flag is true; once there is one, it follows that customer's own
    // value in the header.
    c.clienteCPF = m_cab.pedido.cliente <= 0 || m_cab.clienteCPF;
    // The operation's status is not part of the loaded header, so it is queried each time a
    // context is built. Without an operation the query is skipped and the field keeps its default.
    if (m_cab.pedido.operacao > 0)
        c.statusOperacao = ValorTexto(SelecionarValor(QStringLiteral("select trim(coalesce(opnfsta, '')) from opnf where opnfcod = :0"), m_cab.pedido.operacao));
    c.temItens = m_cab.temItens;
    return c;
}

void TFormPVAprov::MostrarCabecalho()
{
    const TCabecalhoPedido &p = m_cab.pedido;
    const TDescricoesPedido &d = m_cab.descricoes;
    // Fills the edits from m_cab alone. setText does not emit editingFinished, so showing an order
    // does not set off the handlers that write. The limits appear when there is a customer or a
    // guarantor: customer 0 with guarantor 35 shows them, while both at 0 leaves them blank.
    const struct {
        QLineEdit *edit;
        QString texto;
    } textos[] = {{DBEdit1, codigoAprov(p.rca)},
                  {EditRcaDes, d.rca},
                  {DBEdit20, codigoAprov(m_cab.rcaAlternativo)},
                  {EditRcaAltDes, m_cab.rcaAlternativoDes},
                  {DBEdit4, codigoAprov(p.cliente)},
                  {EditCliDes, d.cliente},
                  {EditFantasia, d.fantasia},
                  {EditCNPJCPF, d.documento},
                  {EditLimite, p.cliente > 0 || m_cab.avalista > 0 ? dinheiroAprov(m_cab.limite) : QString()},
                  {EditLimiteDisp, p.cliente > 0 || m_cab.avalista > 0 ? dinheiroAprov(m_cab.limiteDisponivel) : QString()},
                  {DBEdit2, codigoAprov(m_cab.avalista)},
                  {EditAvalDes, m_cab.avalistaDes},
                  {DBEdit6, codigoAprov(p.cobranca)},
                  {EditTCDes, d.cobranca},
                  {DBEdit7, codigoAprov(p.plano)},
                  {EditPPDes, d.plano},
                  {DBEdit8, codigoAprov(p.operacao)},
                  {EditOpnfDes, d.operacao},
                  {DBEditUF, m_cab.uf},
                  {DBEditPedCli, p.pedidoCliente}};
    for (const auto &t : textos) t.edit->setText(t.texto);
    MostrarValoresCabecalho();
    DefinirUFManifesto(m_cab.vendaManifesto);
}

void TFormPVAprov::DefinirUFManifesto(bool manifesto)
{
    // the UF is typed only for a manifest sale
    const bool aberto = manifesto && m_editando;
    DBEditUF->setReadOnly(!aberto);
    // Read-only alone would still let Tab stop on the edit, so its focus policy is dropped too.
    // All of this depends on m_editando, so the method has to run again whenever the editing state
    // changes.
    DBEditUF->setFocusPolicy(aberto ? Qt::StrongFocus : Qt::NoFocus);
    DBEditUF->setStyleSheet(aberto ? QString() : QStringLiteral("background-color: #ffffe1;"));
    bbUF->setEnabled(aberto);
}

void TFormPVAprov::FocarCampoCabecalho(const QString &campo)
{
    // Maps the field name carried by an ErroCabecalhoPedido to its edit. A name that is not in the
    // table leaves the focus where it is, so a new field name needs a row here.
    const struct {
        const char *nome;
        QLineEdit *edit;
    } campos[] = {{"rca", DBEdit1},     {"cliente", DBEdit4}, {"avalista", DBEdit2}, {"cobranca", DBEdit6},
                  {"plano", DBEdit7},   {"operacao", DBEdit8}, {"uf", DBEditUF},      {"produto", EditCodPro}};
    for (const auto &c : campos)
        if (campo == QLatin1String(c.nome)) c.edit->setFocus(Qt::OtherFocusReason);
}

// The common path of a header write: gravar stores the value, then the whole header is read back,
// because one code can change others and their descriptions. If gravar throws, the reload is
// skipped, m_cab keeps the last loaded values and the exception reaches the caller. False means
// only that the window is not in edit.
bool TFormPVAprov::GravarCodigoCabecalho(const std::function<void()> &gravar)
{
    if (!m_editando) return false;
    gravar();
    m_cab = CarregarCabecalhoAprovacao(m_pedido, EmpresaAtual);
    MostrarCabecalho();
    return true;
}

bool TFormPVAprov::EscolherRCA(int rca)
{
    // The last argument selects the main representative (false) or the alternative one (true). A
    // refusal is not turned into false here; it leaves as an exception.
    return GravarCodigoCabecalho([this, rca] { EscolherRcaAprovacao(m_pedido, EmpresaAtual, rca, false); });
}

bool TFormPVAprov::EscolherRCAAlternativo(int rca)
{
    return GravarCodigoCabecalho([this, rca] { EscolherRcaAprovacao(m_pedido, EmpresaAtual, rca, true); });
}

bool TFormPVAprov::EscolherCliente(int cliente)
{
    if (!m_editando) return false;
    TResultadoClienteAprovacao r;
    try {
        // The call returns the header after the change, so no separate reload is needed. When it
        // throws, m_cab is not touched.
        r = EscolherClienteAprovacao(m_pedido, EmpresaAtual, cliente);
    } catch (const ErroClienteAprovacao &e) {
        // This kind of refusal also opens the TFormExt window for the refused customer, after the
        // message is closed; the other kind only informs. Both end with the focus on the customer
        // code and false.
        if (e.analisar()) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
            TFormExt(cliente, EmpresaAtual, this).exec();
        } else {
            MostrarMensagem(e.mensagem(), tmInformacao);
        }
        DBEdit4->setFocus(Qt::OtherFocusReason);
        return false;
    }
    m_cab = r.cabecalho;
    MostrarCabecalho();
    // A warning is not a refusal: the customer is already on the order and the result stays true,
    // but the focus goes to the representative.
    if (!r.aviso.isEmpty()) {
        MostrarMensagem(r.aviso, tmAdvertencia);
        DBEdit1->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

bool TFormPVAprov::EscolherAvalista(int avalista)
{
    return GravarCodigoCabecalho([this, avalista] { EscolherAvalistaAprovacao(m_pedido, EmpresaAtual, avalista); });
}

bool TFormPVAprov::EscolherCobranca(int cobranca)
{
    // The flag is copied and cleared before any return, so a refusal or a call outside editing
    // cannot pass "chosen from the list" on to the next code, which may be typed.
    const bool daLista = m_cobrancaDaLista;
    m_cobrancaDaLista = false;
    if (!m_editando) return false;
    try {
        // The minimum notice needs a customer and only informs; the charge type is still submitted
        // afterwards.
        if (m_cab.pedido.cliente > 0) {
            const QString minimo = AvisoMinimoBoletoAprovacao(m_pedido, EmpresaAtual, cobranca);
            if (!minimo.isEmpty()) MostrarMensagem(minimo, tmInformacao);
        }
        EscolherCobrancaAprovacao(m_pedido, EmpresaAtual, cobranca, daLista);
    } catch (const ErroCabecalhoPedido &e) {
        MostrarMensagem(e.mensagem(), m_cab.pedido.cliente > 0 ? tmInformacao : tmAdvertencia);
        DBEdit6->setFocus(Qt::OtherFocusReason);
        return false;
    }
    m_cab = CarregarCabecalhoAprovacao(m_pedido, EmpresaAtual);
    MostrarCabecalho();
    return true;
}

bool TFormPVAprov::EscolherPlano(int plano)
{
    if (!m_editando) return false;
    try {
        // The write may put a question to the user through this callback; any answer other than
        // Yes counts as no.
        EscolherPlanoAprovacao(m_pedido, EmpresaAtual, plano, [](const QString &pergunta) { return MostrarMensagem(pergunta, tmConfirmacao) == mrYes; });
    } catch (const ErroCabecalhoPedido &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        DBEdit7->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // the items may have new prices
    AbrirPedido(m_pedido);
    return true;
}

bool TFormPVAprov::EscolherOperacao(int operacao)
{
    if (!GravarCodigoCabecalho([this, operacao] { EscolherOperacaoAprovacao(m_pedido, EmpresaAtual, operacao); })) return false;
    // a manifest sale asks the UF next; any other goes on to the programmed date
    (m_cab.vendaManifesto ? static_cast<QWidget *>(DBEditUF) : DBEditDtProg)->setFocus(Qt::OtherFocusReason);
    return true;
}

bool TFormPVAprov::EscolherUF(const QString &uf)
{
    if (!m_editando || !m_cab.vendaManifesto) return false;
    try {
        EscolherUFAprovacao(m_pedido, EmpresaAtual, uf);
    } catch (const ErroCabecalhoPedido &e) {
        // Putting the order's state back makes the text equal to m_cab.uf, so leaving the edit
        // later counts as unchanged and the refused code is not submitted again.
        DBEditUF->setText(m_cab.uf);
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        DBEditUF->setFocus(Qt::OtherFocusReason);
        return false;
    }
    m_cab = CarregarCabecalhoAprovacao(m_pedido, EmpresaAtual);
    MostrarCabecalho();
    return true;
}

bool TFormPVAprov::ValidarCabecalho()
{
    if (!m_editando) return false;
    try {
        // Two outcomes besides success: a returned text is only a notice and the focus still goes
        // on to the product code, while an exception stops here and sends the focus to the field
        // it names.
        const QString aviso = ValidarCabecalhoAprovacao(m_pedido, EmpresaAtual);
        if (!aviso.isEmpty()) MostrarMensagem(aviso, tmInformacao);
    } catch (const ErroCabecalhoPedido &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        FocarCampoCabecalho(e.campo());
        return false;
    }
    EditCodPro->setFocus(Qt::OtherFocusReason);
    return true;
}

void TFormPVAprov::bbJustificarClick()
{
    try {
        // With no product in the panel the code sent is 0, and the called function decides what
        // that means.
        const JustificativaPreco j = JustificarPrecoAprovacao(m_pedido, EmpresaAtual, m_produto ? m_produto->produto : 0, m_embalagem);
        // "Informações sobre o Preço do Produto.": the groups left empty stay hidden
        const std::unique_ptr<IFormDuvida> duvida = CriarFormDuvida(this);
        duvida->definirLivro(j.livro);
        duvida->definirPromocao(j.promocao);
        duvida->definirColuna(j.coluna);
        duvida->definirInformacao(j.informacao);
        duvida->definirPreco(j.preco);
        duvida->exibirModal();
    } catch (const ErroCabecalhoPedido &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        // Only this error names a header field, so its handler comes first and moves the focus;
        // the general one below just shows the message.
        FocarCampoCabecalho(e.campo());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}
