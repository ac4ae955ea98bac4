/*
 * Edits a single cash movement: create, change, save, reverse and search. The form is always in
 * one of three states, Consulta, Inclusao or Edicao, and AtualizarControles derives from the
 * state, the rights and m_codigo what the user can touch, so it has to run after any of them
 * changes. Novo and Alterar enter an editing state; Gravar collects the widgets through
 * Lancamento, stores them with TLancamentoCaixa and reloads through AbrirMovimento, which returns
 * to Consulta. m_empresa and m_codigo identify the movement on screen, and a code of 0 means none.
 */
#include "finance/cash/FormLancCXMV.h"

#include "finance/cash/ControlesFiltro.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/ParametrosSessao.h"
#include "framework/session/Sessao.h"
#include "sales/orders/FormExc.h"
#include "shell/ModeloPrivAcaoUsuario.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *BotaoListaLanc(const QString &nome, QWidget *pai)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(QStringLiteral("..."));
    return b;
}

// "1234,56": at most 9 characters, digits and one decimal comma.
Decimal ValorDigitadoLanc(const QString &texto)
{
    // An empty text counts as 0, while 12,5 becomes 12.5 for deTexto. Both 1.234,56 and -5 are
    // refused, because the pattern has no place for a thousands point or a sign. The exception
    // surfaces in Gravar, which calls Lancamento inside its try block.
    const QString t = texto.trimmed();
    static const QRegularExpression formato(QStringLiteral("^[0-9]+(,[0-9]{0,2})?$"));
    if (t.isEmpty()) return Decimal(0);
    if (t.size() > 9 || !formato.match(t).hasMatch()) throw Excecao(QStringLiteral("Valor inválido: ") + t + QStringLiteral("."));
    return Decimal::deTexto(QString(t).replace(u',', u'.'));
}

} // namespace

TFormLancCXMV::TFormLancCXMV(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormLancCXMV"));
    setWindowTitle(QStringLiteral("Manutenção de Lançamentos no Caixa"));
    // Closing destroys the form, so it has to be created with new, and a pointer to it is invalid
    // after close.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(4, 4, 4, 4);
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("LANÇAMENTO DE MOVIMENTO CAIXA"), corpo()), 1);
    lbCodigo = new QLabel(corpo());
    lbCodigo->setObjectName(QStringLiteral("lbCodigo"));
    topo->addWidget(lbCodigo);
    layout->addLayout(topo);
    auto *barra = new QHBoxLayout;
    // Buttons appear in the bar in the order of these calls.
    const auto botao = [this, barra](const char *texto, const char *nome) {
        auto *b = new QPushButton(QString::fromUtf8(texto), corpo());
        b->setObjectName(QString::fromLatin1(nome));
        barra->addWidget(b);
        return b;
    };
    bbNovo = botao("&Novo", "bbNovo");
    bbAlterar = botao("&Alterar", "bbAlterar");
    bbGravar = botao("&Gravar", "bbGravar");
    bbEstornar = botao("&Estornar", "bbEstornar");
    bbBuscar = botao("&Buscar", "bbBuscar");
    bbSair = botao("&Sair", "bbSair");
    barra->addStretch(1);
    layout->addLayout(barra);

    EditCxCod = EditFiltro(QStringLiteral("EditCxCod"), corpo(), false, 70);
    EditCxDes = EditFiltro(QStringLiteral("EditCxDes"), corpo(), true);
    EditValor = EditFiltro(QStringLiteral("EditValor"), corpo(), false, 110);
    // Same limit as in ValorDigitadoLanc; change both together.
    EditValor->setMaxLength(9);
    EditLanc = EditFiltro(QStringLiteral("EditLanc"), corpo(), true, 150);
    EditTcxmvCod = EditFiltro(QStringLiteral("EditTcxmvCod"), corpo(), false, 70);
    EditTcxmvDes = EditFiltro(QStringLiteral("EditTcxmvDes"), corpo(), true);
    EditDoc = EditFiltro(QStringLiteral("EditDoc"), corpo(), false, 180);
    EditDoc->setMaxLength(18);
    EditContaCod = EditFiltro(QStringLiteral("EditContaCod"), corpo(), false, 70);
    EditContaDes = EditFiltro(QStringLiteral("EditContaDes"), corpo(), true);
    EditCcCod = EditFiltro(QStringLiteral("EditCcCod"), corpo(), false, 70);
    EditCcDes = EditFiltro(QStringLiteral("EditCcDes"), corpo(), true);
    EditParCod = EditFiltro(QStringLiteral("EditParCod"), corpo(), false, 70);
    EditParDes = EditFiltro(QStringLiteral("EditParDes"), corpo(), true);
    bbCaixa = BotaoListaLanc(QStringLiteral("bbCaixa"), corpo());
    bbTcxmv = BotaoListaLanc(QStringLiteral("bbTcxmv"), corpo());
    bbConta = BotaoListaLanc(QStringLiteral("bbConta"), corpo());
    bbCc = BotaoListaLanc(QStringLiteral("bbCc"), corpo());
    bbPar = BotaoListaLanc(QStringLiteral("bbPar"), corpo());
    // Only a starting value; Novo replaces it with the database date and AbrirMovimento with the
    // stored one.
    DTPConc = DataFiltro(QStringLiteral("DTPConc"), corpo(), QDate::currentDate());
    MemoObs = new QPlainTextEdit(corpo());
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    auto *grade = new QGridLayout;
    const auto rotulo = [this](const char *t) { return new QLabel(QString::fromUtf8(t), corpo()); };
    grade->addWidget(rotulo("Caixa"), 0, 0);
    grade->addLayout(LinhaControles({EditCxCod, bbCaixa, EditCxDes}), 0, 1);
    grade->addWidget(rotulo("Valor"), 0, 2);
    grade->addWidget(EditValor, 0, 3);
    grade->addWidget(rotulo("Lançamento"), 1, 2);
    grade->addWidget(EditLanc, 1, 3);
    grade->addWidget(rotulo("Tipo de Movimentação do Caixa"), 1, 0);
    grade->addLayout(LinhaControles({EditTcxmvCod, bbTcxmv, EditTcxmvDes}), 1, 1);
    grade->addWidget(rotulo("Documento"), 2, 2);
    grade->addWidget(EditDoc, 2, 3);
    grade->addWidget(rotulo("Conta"), 2, 0);
    grade->addLayout(LinhaControles({EditContaCod, bbConta, EditContaDes}), 2, 1);
    grade->addWidget(rotulo("Data de Conciliação"), 3, 2);
    grade->addWidget(DTPConc, 3, 3);
    grade->addWidget(rotulo("Centro de Custo"), 3, 0);
    grade->addLayout(LinhaControles({EditCcCod, bbCc, EditCcDes}), 3, 1);
    grade->addWidget(rotulo("Parceiro"), 4, 0);
    grade->addLayout(LinhaControles({EditParCod, bbPar, EditParDes}), 4, 1);
    layout->addLayout(grade);
    layout->addWidget(rotulo("Observação"));
    layout->addWidget(MemoObs, 1);

    // Ties a code edit, its list button and its description to one SQL source. The callback is
    // asked with slDescricao for the query that finds the description of a code, and otherwise for
    // the query that fills the search list. sql is captured by value because the callback is used
    // long after this constructor has returned.
    const auto lookup = [](QLineEdit *codigo, QToolButton *b, QLineEdit *descricao, std::function<QString(int)> sql) {
        TCriadorLookup::Create(codigo, {descricao}, b, [sql](QWidget *, int tipo, QString &s) { s = sql(tipo); });
    };
    lookup(EditTcxmvCod, bbTcxmv, EditTcxmvDes, [](int tipo) {
        return tipo == slDescricao ? QStringLiteral("select tcxmvdes from tcxmv where tcxmvcod = :0")
                                   : QStringLiteral("select tcxmvcod,tcxmvdes from tcxmv where tcxmvdes like :0 order by tcxmvdes");
    });
    lookup(EditCxCod, bbCaixa, EditCxDes, [](int tipo) {
        return tipo == slDescricao ? QStringLiteral("select cxdes from cx where cxcod = :0")
                                   : QStringLiteral("select cxcod,cxdes from cx where cxdes like :0 order by cxdes");
    });
    // Adds the kind of account and its side to the description, so an account Aluguel of kind D
    // shows as "Aluguel   (Despesa - Debito)". An unknown kind adds only the spaces.
    const QString descricaoConta = QStringLiteral(
        "conta_descricao || '   ' || case conta_tipo when 'R' then '(Receita - Credito)' when 'D' then '(Despesa - Debito)'"
        " when 'C' then '(Custo - Debito)' when 'I' then '(Investimento - Debito)' when 'E' then '(Movimentação de Crédito - Credito)'"
        " when 'S' then '(Movimentação de Débito - Debito)' else '' end");
    // this is captured so that m_filtroConta is read at each lookup, not when the form is built.
    // AbrirMovimento and Limpar change it, and the next search follows. Both queries leave out
    // inactive accounts and those not meant for this screen (conta_showtela_cxmv).
    lookup(EditContaCod, bbConta, EditContaDes, [this, descricaoConta](int tipo) {
        return tipo == slDescricao
                   ? QStringLiteral("select ") + descricaoConta +
                         QStringLiteral(" from conta where conta_id = :0 and conta_showtela_cxmv = 'S' and conta_status <> 'I'") + m_filtroConta
                   : QStringLiteral("select conta_id, ") + descricaoConta +
                         QStringLiteral(" as conta, conta_codigo, gc_descricao, gc_codigo from conta left join grupo_conta on conta_gc_id = gc_id"
                                        " where conta_descricao like :0 and conta_showtela_cxmv = 'S' and conta_status <> 'I'") +
                         m_filtroConta + QStringLiteral(" order by conta_descricao");
    });
    // the level is a session number, never typed
    lookup(EditCcCod, bbCc, EditCcDes, [](int tipo) {
        // Read at each lookup, so a changed session level applies without reopening the form.
        const QString nivel = QString::number(NivelMaximoCentroCusto);
        return tipo == slDescricao ? QStringLiteral("select cc_descricao from centro_custo where cc_id=:0 and cc_nivel = ") + nivel
                                   : QStringLiteral("select cc_id,cc_descricao,cc_codigo from centro_custo where cc_descricao like :0 and cc_nivel = ") +
                                         nivel + QStringLiteral(" order by cc_descricao");
    });
    lookup(EditParCod, bbPar, EditParDes, [](int tipo) {
        // A partner qualifies when active and present in at least one of the five role tables. The
        // left joins give null for a missing role, which coalesce turns into 0 so that the test
        // fails for that role only.
        const QString papeis = QStringLiteral(
            " from par left join cli on cliparcod = parcod left join forn on forparcod = parcod left join rca on rcaparcod = parcod"
            " left join fun on funparcod = parcod left join prom on promparcod = parcod"
            " where parsit = 'A' and (coalesce(cliparcod, 0) > 0 or coalesce(forparcod, 0) > 0 or coalesce(rcaparcod, 0) > 0"
            " or coalesce(funparcod, 0) > 0 or coalesce(promparcod, 0) > 0)");
        return tipo == slDescricao ? QStringLiteral("select pardes") + papeis + QStringLiteral(" and parcod = :0")
                                   : QStringLiteral("select parcod, pardes, parfan, parcnpjcpf, parsit") + papeis +
                                         QStringLiteral(" and pardes like :0 order by pardes");
    });

    // Lets the user change the cash box of a saved movement; for a new one the box is open to
    // everyone, see AtualizarControles.
    m_selecionaCaixa = PossuiPrivilegioEspecial(QStringLiteral("PERMITIR_SELECIONAR_CAIXA_LANCCX"));
    // the manual entries' own key, from whichever window it is opened
    definirChaveMenu(QStringLiteral("formlanccx"));
    // The rights are read once, after the menu key has been set, and kept for AtualizarControles
    // to combine with the state.
    m_incluir = permiteAcao(TDireito::Incluir);
    m_alterar = permiteAcao(TDireito::Alterar);
    m_excluir = permiteAcao(TDireito::Excluir);
    protegerAcao(bbNovo, TDireito::Incluir);
    protegerAcao(bbAlterar, TDireito::Alterar);
    protegerAcao(bbGravar, TDireito::Gravar);
    // a reversal goes through the exclusion dialog: the delete right
    protegerAcao(bbEstornar, TDireito::Excluir);
    connect(bbNovo, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Novo(); }); });
    connect(bbAlterar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Alterar(); }); });
    connect(bbGravar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Gravar(); }); });
    connect(bbEstornar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Estornar(); }); });
    connect(bbBuscar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Buscar(); }); });
    connect(bbSair, &QPushButton::clicked, this, &QWidget::close);
    // Comes last because it ends in AtualizarControles, which needs every widget and the rights
    // read above.
    Limpar();
    resize(900, 520);
}

// Empties the fields and forgets the movement, but leaves m_estado, m_empresa and the
// reconciliation date alone. The caller sets the state, before the call as in keyPressEvent or
// after it as in Novo, which then has to refresh the controls again.
void TFormLancCXMV::Limpar()
{
    for (QLineEdit *e : {EditCxCod, EditCxDes, EditValor, EditLanc, EditTcxmvCod, EditTcxmvDes, EditDoc, EditContaCod, EditContaDes, EditCcCod,
                         EditCcDes, EditParCod, EditParDes})
        e->clear();
    MemoObs->clear();
    m_codigo = 0;
    // Without a loaded movement there is no side to keep to, so the account lookup offers both
    // credit and debit accounts.
    m_filtroConta.clear();
    AtualizarControles();
}

void TFormLancCXMV::AtualizarControles()
{
    const bool editando = m_estado != Estado::Consulta;
    // Pads the code to five digits: 42 shows as 00042, while 123456 is shown in full.
    lbCodigo->setText(QStringLiteral(" Código => ") + QStringLiteral("%1").arg(m_codigo, 5, 10, QLatin1Char('0')));
    // A new movement may go to any cash box; a saved one can be moved only with the special
    // privilege read in the constructor.
    const bool caixaLivre = m_estado == Estado::Inclusao || (m_estado == Estado::Edicao && m_selecionaCaixa);
    EditCxCod->setReadOnly(!caixaLivre);
    bbCaixa->setEnabled(caixaLivre);
    for (QLineEdit *e : {EditValor, EditTcxmvCod, EditDoc, EditContaCod, EditCcCod}) e->setReadOnly(!editando);
    for (QToolButton *b : {bbTcxmv, bbConta, bbCc}) b->setEnabled(editando);
    // the party is fixed once saved
    EditParCod->setReadOnly(m_estado != Estado::Inclusao);
    bbPar->setEnabled(m_estado == Estado::Inclusao);
    MemoObs->setReadOnly(!editando);
    DTPConc->setEnabled(editando);
    // Outside editing the user can start, change, reverse or search; while editing only Gravar
    // stays enabled of these. Changing and reversing also need a loaded movement, hence the test
    // of m_codigo.
    bbNovo->setEnabled(!editando && m_incluir);
    bbAlterar->setEnabled(!editando && m_alterar && m_codigo > 0);
    bbEstornar->setEnabled(!editando && m_excluir && m_codigo > 0);
    bbGravar->setEnabled(editando);
    bbBuscar->setEnabled(!editando);
}

void TFormLancCXMV::AbrirMovimento(int empresa, int codigo)
{
    // Loads before any member or widget is changed, so an exception here leaves the form as it
    // was.
    const TLancamentoGravado l = TLancamentoCaixa().Carregar(empresa, codigo);
    m_estado = Estado::Consulta;
    m_empresa = empresa;
    m_codigo = codigo;
    EditCxCod->setText(QString::number(l.caixa));
    // ValorDigitadoLanc reads this text back on the next save, so it must hold only digits and one
    // decimal comma.
    EditValor->setText(l.valor.paraTextoBR(2, false));
    // A code of 0 means not filled in and is shown as an empty edit; Lancamento turns the empty
    // edit back into 0.
    EditTcxmvCod->setText(l.tipoMovimento > 0 ? QString::number(l.tipoMovimento) : QString());
    EditDoc->setText(l.documento);
    EditContaCod->setText(l.conta > 0 ? QString::number(l.conta) : QString());
    EditCcCod->setText(l.centroCusto > 0 ? QString::number(l.centroCusto) : QString());
    EditParCod->setText(l.parceiro > 0 ? QString::number(l.parceiro) : QString());
    DTPConc->setDate(l.conciliacao);
    MemoObs->setPlainText(l.observacao);
    // the five descriptions in one query
    const auto d = AbrirConsulta(
        QStringLiteral("select (select tcxmvdes from tcxmv where tcxmvcod = m.cxmvtcxmvcod), (select cxdes from cx where cxcod = m.cxmvcxcod),"
                       " (select conta_descricao from conta where conta_id = m.cxmv_conta_id),"
                       " (select cc_descricao from centro_custo where cc_id = m.cxmv_cc_id), (select pardes from par where parcod = m.cxmvparcod),"
                       " to_char(m.cxmvdlanc, 'DD/MM/YYYY HH24:MI:SS'), (select conta_tipo from conta where conta_id = m.cxmv_conta_id)"
                       " from cxmv m where m.cxmvempparcod = :0 and m.cxmvcod = :1"),
        QVariantList{empresa, codigo});
    // The columns are read by position, so a change in the select list above has to be repeated
    // here. Subselects keep the movement's row even where a linked record does not exist.
    EditTcxmvDes->setText(ValorTexto(d->valor(0)));
    EditCxDes->setText(ValorTexto(d->valor(1)));
    EditContaDes->setText(ValorTexto(d->valor(2)));
    EditCcDes->setText(ValorTexto(d->valor(3)));
    EditParDes->setText(ValorTexto(d->valor(4)));
    EditLanc->setText(ValorTexto(d->valor(5)));
    // Keeps later account searches on the side of the stored account. With kind E the lookup
    // offers R and E, the credit kinds; with kind D it offers everything except those two, so an
    // edit cannot turn an expense into income through the list.
    const QString tipoConta = ValorTexto(d->valor(6)).trimmed();
    m_filtroConta = tipoConta == QLatin1String("R") || tipoConta == QLatin1String("E") ? QStringLiteral(" and conta_tipo in ('R','E')")
                                                                                        : QStringLiteral(" and not (conta_tipo in ('R','E'))");
    AtualizarControles();
}

void TFormLancCXMV::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    // Has to precede the new state, because it resets m_codigo and the account filter left by the
    // movement shown before.
    Limpar();
    m_estado = Estado::Inclusao;
    m_empresa = EmpresaAtual;
    // Date and time come from the database. The time is for display: Lancamento does not read
    // EditLanc back.
    const QDateTime agora = SelecionarValor(QStringLiteral("select localtimestamp")).toDateTime();
    EditLanc->setText(agora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    DTPConc->setDate(agora.date());
    // Proposes the cash box assigned to the logged-in user in fun. Without one the edits stay
    // empty and the user has to choose.
    const auto cx = AbrirConsulta(QStringLiteral("select cxcod,cxdes from cx join fun on cxcod=funcxcod where funparcod=:0"), ParceiroUsuarioLogado);
    if (!cx->vazia()) {
        EditCxCod->setText(ValorTexto(cx->valor(0)));
        EditCxDes->setText(ValorTexto(cx->valor(1)));
    }
    // Limpar refreshed the controls under the former state, so they are refreshed again for
    // Inclusao.
    AtualizarControles();
    EditTcxmvCod->setFocus();
}

bool TFormLancCXMV::Alterar()
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    if (m_codigo <= 0) return false;
    // Asked on each attempt, before the state changes. A non-empty text is the reason for refusal;
    // the form then stays in Consulta with its fields locked.
    const QString recusa = TLancamentoCaixa().RecusaAlteracao(m_empresa, m_codigo);
    if (!recusa.isEmpty()) {
        MostrarMensagem(recusa, tmAdvertencia);
        return false;
    }
    m_estado = Estado::Edicao;
    AtualizarControles();
    return true;
}

// Builds the record to save from the widgets alone and changes nothing. It throws Excecao when the
// value is malformed, so callers must be ready for that.
TLancamentoManual TFormLancCXMV::Lancamento() const
{
    TLancamentoManual l;
    // A new movement belongs to the current company and has code 0; a change keeps the company and
    // code it was loaded with, even if the current company differs.
    l.empresa = m_estado == Estado::Inclusao ? EmpresaAtual : m_empresa;
    l.codigo = m_estado == Estado::Inclusao ? 0 : m_codigo;
    l.tipoMovimento = EditTcxmvCod->text().trimmed().toInt();
    l.documento = EditDoc->text().trimmed();
    l.caixa = EditCxCod->text().trimmed().toInt();
    l.valor = ValorDigitadoLanc(EditValor->text());
    l.conta = EditContaCod->text().trimmed().toInt();
    l.centroCusto = EditCcCod->text().trimmed().toInt();
    l.parceiro = EditParCod->text().trimmed().toInt();
    l.conciliacao = DTPConc->date();
    l.observacao = MemoObs->toPlainText();
    return l;
}

bool TFormLancCXMV::Gravar()
{
    // The right asked for depends on what is being saved: the insert right for a new movement, the
    // change right for an existing one.
    if (!exigirDireito(m_estado == Estado::Inclusao ? TDireito::Incluir : m_estado == Estado::Edicao ? TDireito::Alterar : TDireito::Gravar))
        return false;
    // Outside editing there is nothing to save.
    if (m_estado == Estado::Consulta) return false;
    int codigo = 0;
    try {
        // Lancamento runs inside the try, so a badly typed value and a refusal by TLancamentoCaixa
        // end the same way: a message, with the state and the typed fields kept for correction.
        codigo = TLancamentoCaixa().Gravar(Lancamento());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    // Worked out while m_estado still tells new from changed, since AbrirMovimento sets it to
    // Consulta.
    const int empresa = m_estado == Estado::Inclusao ? EmpresaAtual : m_empresa;
    // Reloading shows what was really stored and gives a new movement its code.
    AbrirMovimento(empresa, codigo);
    return true;
}

// Works on the stored movement, not on the edits: the record is loaded again to get its cash box,
// reconciliation date and link.
void TFormLancCXMV::Estornar()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    if (m_codigo <= 0) return;
    const TLancamentoGravado l = TLancamentoCaixa().Carregar(m_empresa, m_codigo);
    // max over no rows gives null, which becomes an invalid date, so a cash box that was never
    // closed does not block the reversal.
    const QDateTime ultimo =
        SelecionarValor(QStringLiteral("select max(cxfdfech) from cxf where cxfcxempparcod=:0 and cxfcxcod=:1"), QVariantList{m_empresa, l.caixa})
            .toDateTime();
    // Compares days, without the time. With the last closing on 10 March at 18:00, a movement
    // reconciled on 10 March is refused and one of 11 March goes on.
    if (ultimo.isValid() && ultimo.date() >= l.conciliacao) throw Excecao(QStringLiteral("Data de Conciliação não permitida. Caixa fechado."));
    // The question appears only for a linked movement with sigla TR, as && stops at the first
    // false test. Any answer but yes leaves everything unchanged.
    if (l.documentoVinculado > 0 && l.sigla == QLatin1String("TR") &&
        MostrarMensagem(QStringLiteral("Este movimento é referente a uma transferência entre caixas.\n"
                                       "Se estornado, o outro movimento referente a essa transferência entre caixa também será estornado.\n"
                                       "Deseja continuar?"),
                        tmConfirmacao) != mrYes)
        return;
    // Reloads only after a confirmed exclusion, so the screen reflects the movement's new content.
    if (ConfirmarExclusao(this, QStringLiteral("formlanccx"), DocumentoExclusao{m_empresa, m_codigo})) AbrirMovimento(m_empresa, m_codigo);
}

void TFormLancCXMV::Buscar()
{
    // Edits without a parent that only receive the first two columns of the chosen row. They are
    // never shown and go away with this method.
    QLineEdit codigo, empresa;
    // the current company's live movements only
    if (!PesquisarCodigo(nullptr, {&codigo, &empresa}, {},
                         QStringLiteral("select cxmvcod,cxmvempparcod,tcxmvdes as Movimentação,cxdes as Caixa,cxmvv,cxmvparcod as Parceiro,"
                                        "cxmvnumdoc as Documento from cxmv join tcxmv on tcxmvcod=cxmvtcxmvcod join cx on cxcod=cxmvcxcod"
                                        " and cxmvsta <> 'X' where cxdes like :0 and cxmvempparcod = :1 order by cxdes"),
                         false, true, true, {EmpresaAtual}))
        return;
    // Code and company are opened as a pair, since AbrirMovimento looks a movement up by both.
    if (codigo.text().toInt() > 0) AbrirMovimento(empresa.text().toInt(), codigo.text().toInt());
}

void TFormLancCXMV::keyPressEvent(QKeyEvent *e)
{
    // Esc is taken over only while editing; in Consulta it goes to the base class.
    if (e->key() == Qt::Key_Escape && m_estado != Estado::Consulta) {
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            // Set before the reload or Limpar, because both refresh the controls from the state. A
            // cancelled change shows the stored values again, and a cancelled new movement, whose
            // code is 0, leaves an empty form.
            m_estado = Estado::Consulta;
            if (m_codigo > 0) AbrirMovimento(m_empresa, m_codigo);
            else Limpar();
        }
        // Also reached when the answer is no: editing goes on and the base class does not see the
        // key.
        return;
    }
    TFormBase::keyPressEvent(e);
}

void TFormLancCXMV::closeEvent(QCloseEvent *e)
{
    // The order of the tests matters: Gravar runs only while editing and only after a yes. If it
    // fails, the close is ignored and the typed data stay on screen; a no closes the form and
    // discards them.
    if (m_estado != Estado::Consulta &&
        MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmConfirmacao) == mrYes && !Gravar()) {
        e->ignore();
        return;
    }
    TFormBase::closeEvent(e);
}
