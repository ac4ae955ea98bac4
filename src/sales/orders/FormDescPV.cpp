/*
 * Keeps one discount rule on the screen and moves it between consultation, insertion and
 * alteration. m_codigo is the code of the stored rule shown, 0 when there is none, and m_estado is
 * written only by DefinirEstado, which derives the usable edits and buttons from both. Searching,
 * saving and giving up an alteration go through MostrarRegra, which reads the row again, so the
 * screen then holds stored values and not typed ones. The checks and the writes are left to the
 * rule functions, whose exceptions become warnings here while the form keeps its state.
 */
#include "sales/orders/FormDescPV.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "sales/orders/RegrasDescontoPV.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The lookups of the three code edits: the description of a code and the list by name.
const char *const kDescricaoCliente = "select pardes from par join cli on cliparcod = parcod where parcod = :0 and parsit = 'A'";
// Has the same join and parsit = 'A' filter as the description query, so a customer offered by the
// list can also be described by DescreverCodigos. Change both filters together; the RCA pair works
// the same way.
const char *const kListaCliente = "select parcod as \"Codigo\", pardes as \"Descrição\" from par join cli on cliparcod = parcod "
                                  "where pardes like :0 and parsit = 'A' order by pardes";
const char *const kDescricaoRca = "select pardes from par join rca on rcaparcod = parcod where parcod = :0 and parsit = 'A'";
const char *const kListaRca = "select parcod as \"Codigo\", pardes as \"Descrição\" from par join rca on rcaparcod = parcod "
                              "where pardes like :0 and parsit = 'A' order by pardes";
// The plan queries have no situation filter, unlike the customer and RCA ones.
const char *const kDescricaoPlano = "select plpgdes from plpg where plpgcod = :0";
const char *const kListaPlano = "select plpgcod as \"Codigo\", plpgdes as \"Descrição\" from plpg where plpgdes like :0 order by plpgdes";

// The parent widget owns the button, so nobody deletes it by hand.
QPushButton *Botao(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

} // namespace

// Builds all the widgets first, then the connections, and only at the end calls LimparRegra and
// DefinirEstado, because these two use nearly every edit and button through its member pointer.
TFormDescPV::TFormDescPV(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormDescPV"));
    setWindowTitle(QStringLiteral("Desconto de Pedido de Venda"));
    auto *layout = new QVBoxLayout(corpo());
    layout->addWidget(new QLabel(QStringLiteral("DESCONTO DE PEDIDO DE VENDA [v15.03.25.01]"), this));
    auto *barra = new QHBoxLayout;
    // the standard names: tbNovo, tbAlterar, tbExcluir and tbGravar follow their rights
    tbNovo = Botao(this, "tbNovo", QStringLiteral("&Novo"));
    tbAlterar = Botao(this, "tbAlterar", QStringLiteral("&Alterar"));
    tbGravar = Botao(this, "tbGravar", QStringLiteral("&Gravar"));
    tbCancelar = Botao(this, "tbCancelar", QStringLiteral("&Cancelar"));
    tbExcluir = Botao(this, "tbExcluir", QStringLiteral("&Excluir"));
    tbBuscar = Botao(this, "tbBuscar", QStringLiteral("&Buscar"));
    tbSair = Botao(this, "tbSair", QStringLiteral("&Sair"));
    for (QPushButton *b : {tbNovo, tbAlterar, tbGravar, tbCancelar, tbExcluir, tbBuscar, tbSair}) barra->addWidget(b);
    barra->addStretch();
    layout->addLayout(barra);
    protegerAcao(tbNovo, TDireito::Incluir);
    protegerAcao(tbAlterar, TDireito::Alterar);
    protegerAcao(tbExcluir, TDireito::Excluir);
    declararSemGravacao(tbCancelar);
    declararSemGravacao(tbBuscar);
    declararSemGravacao(tbSair);

    auto *campos = new QFormLayout;
    LabelCodigo = new QLabel(QStringLiteral("0"), this);
    LabelSituacao = new QLabel(this);
    // Builds one row of code, list button and description. The pointers come in by reference
    // because the lambda fills the members themselves, which DescreverCodigos and the list buttons
    // use later.
    auto linhaCodigo = [this, campos](const QString &rotulo, QLineEdit *&codigo, QLineEdit *&descricao, QPushButton *&lista, const char *nomeCodigo,
                                      const char *nomeDescricao, const char *nomeLista) {
        codigo = new QLineEdit(this);
        codigo->setObjectName(QString::fromLatin1(nomeCodigo));
        codigo->setMaximumWidth(90);
        TCompCtrl::Create(codigo)->SomenteNumeros();
        descricao = new QLineEdit(this);
        descricao->setObjectName(QString::fromLatin1(nomeDescricao));
        // Output only: the text comes from a query, and without focus the Tab key skips it on the
        // way to the next code.
        descricao->setReadOnly(true);
        descricao->setFocusPolicy(Qt::NoFocus);
        lista = Botao(this, nomeLista, QStringLiteral("..."));
        declararSemGravacao(lista);
        auto *linha = new QHBoxLayout;
        linha->addWidget(codigo);
        linha->addWidget(lista);
        linha->addWidget(descricao, 1);
        campos->addRow(rotulo, linha);
        // editingFinished comes on Enter or on leaving the field, not on each key, so a half-typed
        // code is not looked up.
        connect(codigo, &QLineEdit::editingFinished, this, [this] { DescreverCodigos(); });
    };
    campos->addRow(QStringLiteral("Código"), LabelCodigo);
    campos->addRow(QStringLiteral("Situação"), LabelSituacao);
    linhaCodigo(QStringLiteral("Cliente"), DBEditCli, EditCliDes, bbCli, "DBEditCli", "EditCliDes", "bbCli");
    linhaCodigo(QStringLiteral("RCA"), DBEditRca, EditRcaDes, bbRCA, "DBEditRca", "EditRcaDes", "bbRCA");
    linhaCodigo(QStringLiteral("Plano"), DBEditPlpg, EditPlPgDes, bbPlpg, "DBEditPlpg", "EditPlPgDes", "bbPlpg");
    DBEditPerc = new QLineEdit(this);
    DBEditPerc->setObjectName(QStringLiteral("DBEditPerc"));
    DBEditPerc->setMaximumWidth(90);
    TCompCtrl::Create(DBEditPerc)->SomenteValorDecimal();
    campos->addRow(QStringLiteral("% Desc,"), DBEditPerc);
    layout->addLayout(campos);
    layout->addStretch();

    connect(tbNovo, &QPushButton::clicked, this, &TFormDescPV::tbNovoClick);
    // A lambda picks the version without argument; a plain member pointer would be ambiguous, as
    // tbAlterarClick also has one taking a code.
    connect(tbAlterar, &QPushButton::clicked, this, [this] { tbAlterarClick(); });
    connect(tbGravar, &QPushButton::clicked, this, [this] { tbGravarClick(); });
    connect(tbCancelar, &QPushButton::clicked, this, &TFormDescPV::tbCancelarClick);
    connect(tbExcluir, &QPushButton::clicked, this, [this] { tbExcluirClick(); });
    connect(tbBuscar, &QPushButton::clicked, this, [this] { tbBuscarClick(); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    // Esc while a rule is typed asks to give it up; closing asks to save it first
    declararEdicaoRegistro({.editando = [this] { return m_estado != Estado::Consulta; },
                            .gravar = [this] { return tbGravarClick(); },
                            .desistir = [this] { tbCancelarClick(); }});
    // Refuses in consultation, so the list cannot overwrite the codes of a stored rule that is
    // only being shown. The connections below copy this lambda, since it is a local that ends with
    // the constructor.
    const auto lista = [this](QLineEdit *codigo, QLineEdit *descricao, const char *sql) {
        if (m_estado == Estado::Consulta) return;
        PesquisarCodigoSemFonte({codigo}, {descricao}, QString::fromUtf8(sql));
    };
    connect(bbCli, &QPushButton::clicked, this, [=, this] { lista(DBEditCli, EditCliDes, kListaCliente); });
    connect(bbRCA, &QPushButton::clicked, this, [=, this] { lista(DBEditRca, EditRcaDes, kListaRca); });
    connect(bbPlpg, &QPushButton::clicked, this, [=, this] { lista(DBEditPlpg, EditPlPgDes, kListaPlano); });
    LimparRegra();
    DefinirEstado(Estado::Consulta);
}

// Must run after m_codigo has its new value, as "&Alterar" and "&Excluir" depend on it. With rule
// 7 shown in consultation, Novo, Buscar, Alterar and Excluir are on, Gravar and Cancelar off; with
// m_codigo 0, Alterar and Excluir go off too; while editing, only Gravar and Cancelar of these six
// are on.
void TFormDescPV::DefinirEstado(Estado estado)
{
    m_estado = estado;
    const bool editando = estado != Estado::Consulta;
    for (QLineEdit *e : {DBEditCli, DBEditRca, DBEditPlpg, DBEditPerc}) e->setReadOnly(!editando);
    // the list buttons work only while inserting or editing
    for (QPushButton *b : {bbCli, bbRCA, bbPlpg}) b->setEnabled(editando);
    tbGravar->setEnabled(editando);
    tbCancelar->setEnabled(editando);
    tbNovo->setEnabled(!editando);
    tbBuscar->setEnabled(!editando);
    tbAlterar->setEnabled(!editando && m_codigo > 0);
    tbExcluir->setEnabled(!editando && m_codigo > 0);
}

// The rule shown before is forgotten here, because LimparRegra sets m_codigo to 0; giving up the
// insertion therefore ends with an empty form.
void TFormDescPV::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (m_estado != Estado::Consulta) return;
    LimparRegra();
    DefinirEstado(Estado::Inclusao);
    DBEditRca->setFocus();
}

// Does not touch the state or the buttons, so each caller follows it with DefinirEstado.
void TFormDescPV::LimparRegra()
{
    m_codigo = 0;
    LabelCodigo->setText(QStringLiteral("0"));
    LabelSituacao->clear();
    for (QLineEdit *e : {DBEditCli, EditCliDes, DBEditRca, EditRcaDes, DBEditPlpg, EditPlPgDes, DBEditPerc}) e->clear();
}

// Refreshes the three descriptions together, with one query for each code above 0, whichever edit
// was left.
void TFormDescPV::DescreverCodigos()
{
    const struct {
        QLineEdit *codigo;
        QLineEdit *descricao;
        const char *sql;
    } linhas[] = {{DBEditCli, EditCliDes, kDescricaoCliente}, {DBEditRca, EditRcaDes, kDescricaoRca}, {DBEditPlpg, EditPlPgDes, kDescricaoPlano}};
    for (const auto &l : linhas) {
        // An empty text becomes 0, which clears the description without a query.
        const int codigo = l.codigo->text().trimmed().toInt();
        l.descricao->setText(codigo > 0 ? ValorTexto(SelecionarValor(QString::fromUtf8(l.sql), codigo)) : QString());
    }
}

// Returns false before changing anything, so a code that is not found leaves the earlier rule and
// state in place. On success it always ends in consultation, which is how saving and cancelling
// leave the editing state.
bool TFormDescPV::MostrarRegra(int codigo)
{
    const QVariantList r = SelecionarValor(QStringLiteral("select descpvcod, descpvcliparcod, descpvrcaparcod, descpvplpgcod, descpvperc, descpvsta "
                                                          "from descontopv where descpvcod = :0"),
                                           codigo)
                               .toList();
    // The columns are read by position, in the order of the select: 0 is the code and 5 the
    // situation. Keep the indexes below in step with it.
    if (r.isEmpty() || ValorInteiro(r.value(0)) != codigo) return false;
    m_codigo = codigo;
    LabelCodigo->setText(QString::number(codigo));
    // Only 'D' is available; any other value reads as used, the same rule as the case in the
    // search list.
    LabelSituacao->setText(ValorTexto(r.value(5)) == QLatin1String("D") ? QStringLiteral("Disponível") : QStringLiteral("Utilizado"));
    // A null or 0 code shows as an empty edit, and tbGravarClick reads an empty edit back as 0, so
    // an open field stays open when the rule is altered and saved.
    const auto codigoOuVazio = [](const QVariant &v) { return ValorInteiro(v) > 0 ? QString::number(ValorInteiro(v)) : QString(); };
    DBEditCli->setText(codigoOuVazio(r.value(1)));
    DBEditRca->setText(codigoOuVazio(r.value(2)));
    DBEditPlpg->setText(codigoOuVazio(r.value(3)));
    DBEditPerc->setText(ValorDecimal(r.value(4)).paraTextoBR(2, false));
    DescreverCodigos();
    DefinirEstado(Estado::Consulta);
    return true;
}

bool TFormDescPV::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    if (m_estado != Estado::Consulta || m_codigo <= 0) return false;
    try {
        // Asked before the edits open, so a refused rule is never typed over; the exception leaves
        // the form in consultation.
        VerificarRegraAlteravel(m_codigo);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    DefinirEstado(Estado::Alteracao);
    DBEditRca->setFocus();
    return true;
}

// The state is tested before MostrarRegra on purpose: loading a rule during an edit would replace
// the typed values and end the editing. If the alteration itself is then refused, the rule asked
// for stays on the screen.
bool TFormDescPV::tbAlterarClick(int codigo)
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    if (m_estado != Estado::Consulta || !MostrarRegra(codigo)) return false;
    return tbAlterarClick();
}

// The result also answers the register's save-before-closing request, so it must be true only once
// the rule is stored.
bool TFormDescPV::tbGravarClick()
{
    if (!exigirDireito(m_estado == Estado::Alteracao ? TDireito::Alterar : TDireito::Incluir)) return false;
    if (m_estado == Estado::Consulta) return false;
    RegraDescontoPV regra;
    // Code 0 stands for a new rule; an alteration sends the code shown. The code returned by the
    // save is the one loaded afterwards.
    regra.codigo = m_estado == Estado::Alteracao ? m_codigo : 0;
    regra.cliente = DBEditCli->text().trimmed().toInt();
    regra.rca = DBEditRca->text().trimmed().toInt();
    regra.plano = DBEditPlpg->text().trimmed().toInt();
    QString perc = DBEditPerc->text().trimmed();
    // Turns Brazilian notation into a decimal point: "1.234,50" becomes "1234,50" and then
    // "1234.50". The dots must go first, or the new decimal point would be removed with them.
    perc.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    Decimal::tentarLer(perc, regra.percentual);
    int codigo = 0;
    try {
        codigo = GravarRegraDescontoPV(regra, ParceiroUsuarioLogado);
    } catch (const ErroRegraDescontoPV &e) {
        // The state is not changed on a refusal, so the typed values stay open for correction.
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        // Maps the column named by the error to its edit; a name not in the table leaves the focus
        // where it is.
        const struct {
            const char *campo;
            QLineEdit *controle;
        } campos[] = {{"descpvperc", DBEditPerc}, {"descpvcliparcod", DBEditCli}, {"descpvrcaparcod", DBEditRca}, {"descpvplpgcod", DBEditPlpg}};
        for (const auto &c : campos)
            if (e.campo() == QLatin1String(c.campo)) c.controle->setFocus();
        return false;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    // Shows the row as stored and closes the editing, for a new rule as well as an altered one.
    MostrarRegra(codigo);
    return true;
}

void TFormDescPV::tbCancelarClick()
{
    if (m_estado == Estado::Consulta) return;
    // When altering rule 7, row 7 is read again and the typing is lost. For an insertion the code
    // is 0, so the form is emptied, and the same happens if the row no longer exists.
    const int anterior = m_codigo;
    if (anterior <= 0 || !MostrarRegra(anterior)) {
        LimparRegra();
        DefinirEstado(Estado::Consulta);
    }
}

bool TFormDescPV::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return false;
    if (m_estado != Estado::Consulta || m_codigo <= 0) return false;
    // Anything but yes leaves the rule untouched and on the screen.
    if (MostrarMensagem(QStringLiteral("Deseja excluir o Desconto do Pedido ") + DBEditCli->text() + QStringLiteral(" ?"), tmExclusao) != mrYes) return false;
    try {
        ExcluirRegraDescontoPV(m_codigo);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    // The code shown no longer exists, so it is forgotten before the buttons are worked out again.
    LimparRegra();
    DefinirEstado(Estado::Consulta);
    return true;
}

bool TFormDescPV::tbBuscarClick()
{
    if (m_estado != Estado::Consulta) return false;
    // Never shown: it only receives the chosen code from the search.
    QLineEdit escolhido;
    // The left joins keep rules whose customer, RCA or plan is open, and par is joined twice, for
    // the customer's name and the RCA's. The code is cast to text because the search compares it
    // with like.
    const QString sql = QStringLiteral(
        "select descpvcod as \"Código\", descpvperc as \"% Desconto\", "
        "case when descpvsta = 'D' then 'Disponível' else 'Utilizado' end as \"Situacao\", "
        "descpvcliparcod as \"Cliente\", c.pardes as \"Razao\", descpvrcaparcod as \"RCA\", r.pardes as \"Razao_RCA\", "
        "descpvplpgcod as \"Plano\", plpgdes as \"Descricao_Plano\" from descontopv "
        "left join par c on c.parcod = descpvcliparcod left join par r on r.parcod = descpvrcaparcod "
        "left join plpg on plpgcod = descpvplpgcod "
        "where cast(descpvcod as varchar(40)) like :0 order by descpvcod limit 200");
    if (!PesquisarCodigoSemFonte({&escolhido}, {}, sql, false, true, false)) return false;
    return MostrarRegra(escolhido.text().toInt());
}
