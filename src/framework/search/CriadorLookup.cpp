/*
 * Attaches the code lookup to an existing edit: it follows the edit's focus, keys and text changes
 * and turns them into describe or list searches. Leaving the edit or clicking the button leads to
 * Pesquisar, where the sender tells whether the list is wanted at once or the typed code is to be
 * described first. CodigoAoEntrar links the events: aoEntrar records it, aoMudar clears it and
 * Pesquisar compares it to avoid repeating a lookup. Where the window has its own handlers for the
 * edit or the button, they are left in charge and this object does not add its own.
 */
#include "framework/search/CriadorLookup.h"

#include "framework/core/Aplicacao.h"
#include "framework/search/BuscarCodigoDigitado.h"
#include "framework/data/Campo.h"
#include "framework/search/ColunasPesquisa.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/data/DataSet.h"
#include "framework/input/DestaqueCampo.h"
#include "framework/core/Excecao.h"
#include "framework/search/FormL.h"
#include "framework/search/GlobaisPesquisa.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/input/RotinaFoco.h"
#include "framework/input/RotinaTecla.h"
#include "framework/core/SinaisConectados.h"
#include "framework/input/TextoControle.h"
#include "framework/search/TextosDescricao.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/text/TratamentoTexto.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

// The edit is the parent, so this object is deleted with it. With a null edit nothing is wired,
// and Pesquisar returns false.
TCriadorLookup::TCriadorLookup(QLineEdit *controle, const QList<QWidget *> &descricoes, QAbstractButton *botao,
                               TEventoSQLLookup provedor)
    : QObject(controle), Controle(controle), Descricoes(descricoes), Botao(botao), ProvedorSQL(std::move(provedor))
{
    setObjectName(QStringLiteral("CriadorLookup"));
    if (!controle) return;
    // These four tests must run before the connections below, or the object's own handlers would
    // be taken for the window's.
    m_mudar = !SinalConectado(controle, SIGNAL(textChanged(QString)));
    m_sair = !SinalConectado(controle, SIGNAL(editingFinished()));
    m_teclar = !RotinaTeclaInstalada(controle);
    m_cliqueProprio = botao && SinalConectado(botao, SIGNAL(clicked(bool)));
    DeclararBotaoLista(botao);   // Tab and Enter pass it by; a click opens the list
    controle->installEventFilter(this);
    if (m_mudar) connect(controle, &QLineEdit::textChanged, this, [this] { aoMudar(); });
    if (m_teclar) InstalarRotinaTecla(controle, [this](QChar &t) { aoTeclar(t); });
    // Connected only when the window has no click handler; with both, one click would search
    // twice.
    if (botao && !m_cliqueProprio) connect(botao, &QAbstractButton::clicked, this, [this] {
        // Exceptions must not escape a slot into Qt's event loop. Abortar ends the search
        // silently, the others are handed to the application's handler.
        try {
            if (Pesquisar(Botao)) {
                // With this option the dependent descriptions are cleared here, after a choice,
                // and aoMudar leaves them alone while the user types.
                if (DependentesSoNaEscolha) LimparDescricoesCodigoAlterado(Controle, Dependentes);
                emit EscolhidoNaLista();
            }
        } catch (const Abortar &) {
        } catch (const std::exception &e) {
            TratarExcecaoAplicacao(e);
        }
    });
}

TCriadorLookup *TCriadorLookup::Create(QLineEdit *controle, const QList<QWidget *> &descricoes, QAbstractButton *botao,
                                       TEventoSQLLookup provedor)
{
    return new TCriadorLookup(controle, descricoes, botao, std::move(provedor));
}

TCriadorLookup *TCriadorLookup::CreateComDataSet(QLineEdit *controle, const QList<QWidget *> &descricoes, QAbstractButton *botao,
                                                 TDataSet *dataSet, TEventoSQLLookup provedor)
{
    Q_UNUSED(dataSet);
    return new TCriadorLookup(controle, descricoes, botao, std::move(provedor));
}

// Read from the edit's field at each call, and null for a plain edit. The dataset given to
// CreateComDataSet is not used for this.
TDataSet *TCriadorLookup::DataSetControle() const
{
    TCampo *c = CampoDoControle(Controle);
    return c ? c->dataSet() : nullptr;
}

// Takes effect from the next list search that is a single choice; with MultiplaSelecao on, the
// highlight is not passed on.
void TCriadorLookup::DefinirDestaque(const QString &campo, const QString &valor, const QColor &cor)
{
    m_destaque = {campo, valor, cor};
    m_temDestaque = true;
}

bool TCriadorLookup::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == Controle && Controle->isVisible()) {
        if (evento->type() == QEvent::FocusIn && m_entrar && FocoInterno(evento)) aoEntrar();
        else if (evento->type() == QEvent::FocusOut && m_sair && FocoInterno(evento)) aoSair();
    }
    // The event is only observed: the edit still has to receive it for its own focus handling.
    return QObject::eventFilter(objeto, evento);
}

void TCriadorLookup::aoEntrar()
{
    EntrarCampoCodigo(Controle, Descricoes);
    DestacarCampo(Controle);
    // Recorded last, because a text change made by the steps above would clear it again through
    // aoMudar.
    CodigoAoEntrar = Controle->text();
}

void TCriadorLookup::aoMudar()
{
    // For a data-aware edit the field's current value goes along with the text; a plain edit has
    // only its text.
    if (TCampo *c = CampoDoControle(Controle)) LimparDescricoesCodigoAlterado(Controle, Descricoes, c->valor());
    else LimparDescricoesCodigoAlterado(Controle, Descricoes);
    // Forces a fresh lookup on leaving. If "12" is changed to "123" and back to "12", the text
    // differs from the emptied CodigoAoEntrar and is described again.
    CodigoAoEntrar.clear();
    if (!Dependentes.isEmpty() && !DependentesSoNaEscolha) {
        if (TCampo *c = CampoDoControle(Controle)) LimparDescricoesCodigoAlterado(Controle, Dependentes, c->valor());
        else LimparDescricoesCodigoAlterado(Controle, Dependentes);
    }
}

void TCriadorLookup::aoTeclar(QChar &tecla)
{
    TDataSet *ds = DataSetControle();
    // Runs before the digit filter so that it sees the key as typed. An edit without a dataset
    // counts as being in edit.
    AbrirPesquisaComEspaco(Controle, tecla, Botao, ds ? ds->editando() : true);
    if (SomenteNumeros) FiltrarTeclaNumerica(tecla);
}

void TCriadorLookup::aoSair()
{
    RestaurarCorCampo(Controle);
    if (Controle->text().isEmpty()) return;
    // The search can run the window's own code and dialogs, which may destroy the edit and this
    // object. After it, both are reached only through these guarded pointers.
    QPointer<QLineEdit> controle = Controle;
    QPointer<TCriadorLookup> eu(this);
    // the window's click handler calls Pesquisar(button): from here it speaks for the code
    const auto fim = [&eu] {
        // Has to run on every way out. Were the flag left on, a later real click on the button
        // would be treated as a typed code instead of opening the list.
        if (eu) eu->m_saindoPeloCodigo = false;
    };
    try {
        if (m_cliqueProprio && Botao) {
            m_saindoPeloCodigo = true;
            // Emitting the signal runs the window's handler directly, even while the button is
            // disabled, when click() would do nothing.
            emit Botao->clicked(false);
            fim();
        } else Pesquisar(Controle);
    } catch (const Abortar &) {
        fim();
        // An aborted or failed lookup must not leave an unconfirmed code in the edit.
        if (controle) controle->clear();
    } catch (const std::exception &e) {
        fim();
        if (controle) controle->clear();
        TratarExcecaoAplicacao(e);
    }
}

bool TCriadorLookup::Pesquisar(QObject *sender)
{
    if (!Controle) return false;
    // Lives until the function returns, so the describe and list searches below all run within its
    // scope.
    TBancoPesquisa conexao(Banco);
    // The list opens at once only for a real click. During aoSair the window's handler also passes
    // the button, and the flag sends that call to the typed code path below.
    if (Botao && sender == Botao && !m_saindoPeloCodigo) {
        const QString lista = SQLDoProvedor(ProvedorSQL, Controle, slLista);
        // Multiple choice is tested first and so wins over a highlight.
        if (MultiplaSelecao) return PesquisarVarios(nullptr, {Controle}, Descricoes, lista, true, true, false, ParametrosAdicionais);
        if (m_temDestaque)
            return PesquisarCodigoDestacando(nullptr, {Controle}, Descricoes, lista, true, true, m_destaque.Campo, m_destaque.Valor,
                                             m_destaque.Cor, true, ParametrosAdicionais);
        return PesquisarCodigo(nullptr, {Controle}, Descricoes, lista, true, true, true, ParametrosAdicionais);
    }
    RestaurarCorCampo(Controle);
    if (Controle->text().isEmpty()) {
        PodeMemorizar = true;
        return false;
    }
    // The "::" is needed because this class has a TextoControle of its own, which would hide the
    // global function.
    const bool primeiraVazia = !Descricoes.isEmpty() && ::TextoControle(Descricoes.first()).isEmpty();
    // Looks up a changed code, or one whose description is still missing. If the edit was entered
    // with "12" and is left with "12" and its description showing, no SELECT runs and the result
    // is false, which then means "nothing new" rather than "invalid code".
    if (RetirarZerosEsquerda(Controle->text()) != CodigoAoEntrar || primeiraVazia) return descreverOuListar();
    GuardarTextosDescricao(Descricoes, u'p');
    PodeMemorizar = true;
    return false;
}

bool TCriadorLookup::descreverOuListar()
{
    if (!DescreverCodigo) return PesquisarDireto();
    const QString descricao = SQLDoProvedor(ProvedorSQL, Controle, slDescricao);
    const QString lista = SQLDoProvedor(ProvedorSQL, Controle, slLista);
    if (MultiplaSelecao)
        return BuscarCodigoDigitadoVarios(nullptr, Controle, Descricoes, descricao, lista, Botao, true, false, SomenteNumeros,
                                          ParametrosAdicionais);
    // The multiple choice branch above makes this test inside BuscarCodigoDigitadoVarios; the
    // single choice needs it here.
    if (PesquisaAberta) return false;
    DetalheBusca::Descricao d;
    // Without a describe SELECT, d keeps no texts and the list opens directly.
    if (!descricao.isEmpty()) {
        d = DetalheBusca::Descrever(descricao, Controle->text(), ParametrosAdicionais);
        if (d.encontrado) {
            DetalheBusca::MostrarDescricoes(Descricoes, d.textos);
            PodeMemorizar = true;
            return true;
        }
    }
    // Tells the list search whether the user was on the way to the list button when the edit was
    // left.
    const bool avancar = Botao && Controle->window()->focusWidget() == Botao;
    const QString antes = Controle->text();
    const bool escolhido =
        m_temDestaque ? PesquisarCodigoDestacando(nullptr, {Controle}, Descricoes, lista, avancar, true, m_destaque.Campo,
                                                  m_destaque.Valor, m_destaque.Cor, true, ParametrosAdicionais)
                      : PesquisarCodigo(nullptr, {Controle}, Descricoes, lista, avancar, true, true, ParametrosAdicionais);
    // After a one-column describe that found nothing, a choice counts only if it changed the code:
    // typed "99" and chosen "12" gives true, while "99" left as it was gives false.
    if (d.textos.size() == 1) return escolhido && Controle->text() != antes;
    return escolhido;
}

// Searches the list SELECT itself with the typed text, with no describe step. A single row is
// taken without asking, several open the dialog, and none at all empties the edit and its
// descriptions.
bool TCriadorLookup::PesquisarDireto()
{
    if (!Controle || Controle->text().isEmpty() || PesquisaAberta) return false;
    TBancoPesquisa conexao(Banco);
    TDialogoPesquisa form(Controle->window());
    TDataSet &consulta = *form->QueryLoc;
    // The final semicolon has to go before the limit is appended, or the limit would fall outside
    // the statement. At most 50 rows are asked for.
    const QString sql = AcrescentarLimite(RemoverPontoVirgulaFinal(SQLDoProvedor(ProvedorSQL, Controle, slLista)), 50, true);
    consulta.definirSQL(sql);
    form->ReescreverSQLColuna(PrimeiraColunaSelect(sql));
    auto abrir = [this, &consulta](const QString &padrao) {
        consulta.fechar();
        // The pattern is bound only if the SELECT has a parameter. The additional ones start at
        // index 1, so a SELECT that uses them must keep index 0 for the pattern.
        if (consulta.quantidadeParametros() > 0) consulta.definirParametro(0, padrao);
        for (qsizetype i = 0; i < ParametrosAdicionais.size(); ++i) consulta.definirParametro(int(i) + 1, ParametrosAdicionais[i]);
        AbrirTabela(consulta);
    };
    // No "%" is added here, so whether the text matches as a prefix is up to the SELECT.
    abrir(EscaparLike(Controle->text().toUpper()));
    // When nothing matches the typed text, the same SELECT runs again for everything, so the user
    // gets a list to choose from.
    if (consulta.vazio()) abrir(QStringLiteral("%"));
    if (consulta.vazio()) {
        MostrarMensagem(QStringLiteral("Listagem vazia!"), tmInformacao);
        LimparControle(Controle);
        for (QWidget *d : Descricoes) DefinirTextoControle(d, QString());
        FocarControle(Controle);
        return false;
    }
    bool escolhido = true;
    if (consulta.quantidadeRegistros() > 1) {
        // The columns are laid out here, before the dialog is shown, so it is told not to
        // configure them itself.
        form->ConfigurarColunasAoExibir = false;
        TOpcoesColunas opcoes;
        opcoes.larguraGrade = form->width();
        form->definirColunas(ColunasPesquisa(consulta, opcoes));
        form->selecionarColuna(0);
        form->exec();
        // The dialog's answer is read from the query: still open means a row was chosen, closed
        // means none was.
        escolhido = consulta.ativo();
    }
    if (!escolhido) {
        FocarControle(Controle);
        return false;
    }
    // Reads the query's current row, so it must happen while the form that holds the query is
    // alive. Column 0 is the code and column k + 1 belongs to description k: two descriptions take
    // columns 1 and 2, and one without a column gets a null value.
    EscreverControle(Controle, consulta.campo(0)->valor());
    for (int k = 0; k < Descricoes.size(); ++k)
        EscreverControle(Descricoes[k], k + 1 < consulta.quantidadeCampos() ? consulta.campo(k + 1)->valor() : QVariant());
    PodeMemorizar = true;
    return true;
}

// Leading zeros do not count as a change on the text's side: with "7" recorded, "007" is the same
// code.
bool TCriadorLookup::CodigoAlterado() const { return Controle && RetirarZerosEsquerda(Controle->text()) != CodigoAoEntrar; }

QStringList TCriadorLookup::CodigosSelecionados() const
{
    if (!Controle) return {};
    // For the several-codes word, the codes come from the first description; with no description
    // control there are none.
    const QString t = Controle->text() == TextoVarios ? (Descricoes.isEmpty() ? QString() : ::TextoControle(Descricoes.first()))
                                                      : Controle->text();
    if (t.isEmpty()) return {};
    return t.split(u',');
}

QString TCriadorLookup::CodigosSelecionadosSQL() const
{
    QStringList quotados;
    // The loop copies each code because replace changes it in place. Quotes inside a code are
    // doubled: 12 and A'1 give '12','A''1'. An empty selection gives an empty text, which the
    // caller must handle before placing it inside "in (...)".
    for (QString c : CodigosSelecionados()) quotados << u'\'' + c.replace(u'\'', QStringLiteral("''")) + u'\'';
    return quotados.join(u',');
}

QString TCriadorLookup::TextoControle() const { return Controle ? Controle->text() : QString(); }
