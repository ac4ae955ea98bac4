/*
 * Builds and runs a register window from one declaration. The constructor sets the record's
 * SELECT, makes the fields and controls of the entries and puts the model in; after that the data
 * source's signals drive atualizarControles, which enables, locks and reloads controls by the edit
 * state. A save goes the base window's way unless memos or unique values are declared, in which
 * case gravarEmTransacao stores row and memos together. Search, listing, delete and duplication
 * check the state they need and hand the work to shared routines.
 */
#include "registers/parties/simple/FormCadastroSimples.h"

#include "framework/crud/BarraCadastro.h"
#include "framework/crud/DuplicacaoRegistro.h"
#include "framework/core/Excecao.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/data/MemoCRUD.h"
#include "framework/data/RetratoEdicao.h"
#include "framework/db/ControleTransacao.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/output/ImpressaoListagem.h"
#include "framework/forms/Mensagem.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/search/PesquisarReabrir.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/input/VinculoCampo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {
// Builds the SELECT that loads one record, its key values being parameters in key order: keys a
// and b end in "where a = :0 and b = :1". A key that also has an input row is listed once, and
// memo columns are left out because their text has a SELECT of its own. The extra columns are
// appended without a check for duplicates.
QString selecao(const TDefinicaoCadastro &d)
{
    QStringList colunas = d.chaves;
    for (const TEntradaCadastro &e : d.entradas)
        if (e.tipo != TipoEntrada::Memo && !colunas.contains(e.campo)) colunas << e.campo;
    colunas << d.colunas;
    QStringList onde;
    for (int i = 0; i < d.chaves.size(); ++i) onde << d.chaves[i] + QStringLiteral(" = :") + QString::number(i);
    return QStringLiteral("select ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" from ") + d.tabela + QStringLiteral(" where ") +
           onde.join(QStringLiteral(" and "));
}
} // namespace

// The base is initialized before the members, so it reads chaveMenu before the declaration is
// moved into m_definicao.
TFormCadastroSimples::TFormCadastroSimples(TDefinicaoCadastro definicao, QWidget *pai)
    : TFormBaseCadastro(definicao.chaveMenu, pai), m_definicao(CompletarDefinicao(std::move(definicao)))
{
    // The completed copy is read from here on, as the parameter has been moved from.
    const TDefinicaoCadastro &d = m_definicao;
    setObjectName(d.objeto);
    setWindowTitle(d.legenda);
    definirTitulo(d.titulo);
    definirTopicoAjuda(d.topicoAjuda);
    MostrarBotaoBarra(this, QStringLiteral("tbListagem"), !d.tituloListagem.isEmpty());
    MostrarBotaoBarra(this, QStringLiteral("tbAjuda"), d.ajuda);
    MostrarBotaoBarra(this, QStringLiteral("tbCopiar"), d.duplicar);
    // a copy is a new record
    protegerAcao(BotaoBarra(this, QStringLiteral("tbCopiar")), TDireito::Incluir);
    if (QToolButton *b = BotaoBarra(this, QStringLiteral("tbCopiar")); b && d.duplicar) b->setText(QStringLiteral("&Duplicar"));
    if (QToolButton *b = BotaoBarra(this, QStringLiteral("tbListagem")); b && !d.dicaListagem.isEmpty()) b->setToolTip(d.dicaListagem);

    QueryCadastro.definirSQL(selecao(d));
    for (const QString &k : d.chaves) QueryCadastro.definirCampo(k).definirRotulo(QStringLiteral("Código"));
    for (const TEntradaCadastro &e : d.entradas) {
        // Any other kind of entry closes the row of waiting check boxes, which keeps the rows in
        // declared order.
        if (e.tipo != TipoEntrada::Marcacao) fecharLinhaMarcacoes();
        criarEntrada(e);
    }
    fecharLinhaMarcacoes();
    agruparEntradas();
    // A derived window may replace this model in its own constructor through
    // DefinirModeloCadastro.
    m_modeloSimples = DefinirModelo<ModeloCadastroSimples>(m_definicao);

    connect(&DsCadastro, &TFonteDados::estadoMudou, this, [this] { atualizarControles(); });
    connect(&DsCadastro, &TFonteDados::estruturaMudou, this, [this] { atualizarControles(); });
    // A change of a single column brings its field and needs no refresh. One without a field,
    // outside editing, refreshes the lookup descriptions and memos for the record now shown.
    connect(&DsCadastro, &TFonteDados::dadosMudaram, this, [this](TCampo *campo) {
        if (!campo && !QueryCadastro.editando()) atualizarControles();
    });
}

// Without the disconnect, a signal sent while the base is being destroyed would run
// atualizarControles on members already gone.
TFormCadastroSimples::~TFormCadastroSimples()
{
    // the data source outlives this part of the window
    disconnect(&DsCadastro, nullptr, this, nullptr);
}

void TFormCadastroSimples::criarEntrada(const TEntradaCadastro &e)
{
    // A memo returns before definirCampo because its column is not in the record's SELECT;
    // TMemoCRUD reads and writes the text by the record's code. The editor starts read-only until
    // atualizarControles sees an edit.
    if (e.tipo == TipoEntrada::Memo) {
        auto *controle = new QPlainTextEdit(Painel);
        controle->setObjectName(e.controle);
        controle->setReadOnly(true);
        controle->setTabChangesFocus(true);
        Painel->adicionarLinha(e.rotulo, {controle});
        m_memos.push_back({controle, std::make_unique<TMemoCRUD>(controle, nullptr, e.sqlLeitura, e.sqlGravacao), e.campo});
        return;
    }
    TCampo &campo = QueryCadastro.definirCampo(e.campo);
    campo.definirRotulo(e.rotuloCampo.isEmpty() ? e.rotulo : e.rotuloCampo).definirObrigatorio(e.obrigatorio);
    // The size limits the field only where it holds text; numbers, decimals and codes pass it to
    // the input control alone.
    if (e.tamanho > 0 && (e.tipo == TipoEntrada::Texto || e.tipo == TipoEntrada::TextoLivre || e.tipo == TipoEntrada::Marcacao || e.tipo == TipoEntrada::Opcoes))
        campo.definirTamanho(e.tamanho);
    switch (e.tipo) {
    case TipoEntrada::Texto:
        TCompCtrl::Create(Painel->adicionarCampo(e.controle, e.rotulo, e.campo, e.tamanho))->MaiusculasSemAcento();
        break;
    case TipoEntrada::TextoLivre:
        TCompCtrl::Create(Painel->adicionarCampo(e.controle, e.rotulo, e.campo, e.tamanho));
        break;
    case TipoEntrada::Numero:
        TCompCtrl::Create(Painel->adicionarCampo(e.controle, e.rotulo, e.campo, e.tamanho))->SomenteNumeros();
        break;
    case TipoEntrada::Decimal:
        TCompCtrl::Create(Painel->adicionarCampo(e.controle, e.rotulo, e.campo, e.tamanho))->SomenteValorDecimal();
        break;
    case TipoEntrada::Data: {
        auto *data = new QDateEdit(Painel);
        data->setObjectName(e.controle);
        data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        data->setCalendarPopup(true);
        Painel->vincular(data, e.campo);
        Painel->adicionarLinha(e.rotulo, {data});
        TCompCtrl::Create(data);
        break;
    }
    case TipoEntrada::Opcoes: {
        auto *opcoes = new QComboBox(Painel);
        opcoes->setObjectName(e.controle);
        // The item shows the text and carries the stored value as its data.
        for (const TOpcaoEntrada &o : e.opcoes) opcoes->addItem(o.texto, o.valor);
        Painel->vincular(opcoes, e.campo);
        Painel->adicionarLinha(e.rotulo, {opcoes});
        TCompCtrl::Create(opcoes);
        break;
    }
    case TipoEntrada::Marcacao: {
        auto *marcacao = new QCheckBox(e.rotulo, Painel);
        marcacao->setObjectName(e.controle);
        Painel->vincular(marcacao, e.campo);
        m_marcacoes << marcacao;
        // Boxes wait in m_marcacoes until their row is full: with 3 to a row, seven boxes make
        // rows of 3, 3 and 1, the last closed by the constructor's final call.
        if (m_marcacoes.size() >= m_definicao.marcacoesPorLinha) fecharLinhaMarcacoes();
        break;
    }
    case TipoEntrada::Codigo:
        m_codigos[e.campo] = AdicionarCampoCodigo(Painel, e.controle, e.rotulo, e.campo, e.tamanho, e.lookup);
        break;
    case TipoEntrada::Memo:   // made above, apart from the record's fields
        break;
    }
}

void TFormCadastroSimples::fecharLinhaMarcacoes()
{
    Painel->adicionarLinha(QString(), m_marcacoes);
    m_marcacoes.clear();
}

// One pass gathers neighbouring controls with the same caption, and a change of caption, also to
// or from none, closes the box. Entries grouped A, A, none, A therefore make two boxes captioned
// A, with distinct object names because each takes the name of its first control.
void TFormCadastroSimples::agruparEntradas()
{
    QList<QWidget *> controles;
    QString grupo;
    auto fechar = [&] {
        if (!controles.isEmpty())
            Painel->agruparLinhas(QStringLiteral("GroupBox") + controles.front()->objectName(), grupo, controles);
        controles.clear();
    };
    for (const TEntradaCadastro &e : m_definicao.entradas) {
        if (e.grupo != grupo) fechar();
        grupo = e.grupo;
        if (!grupo.isEmpty())
            if (QWidget *w = controle(e.controle)) controles << w;
    }
    // The last group has no following entry to close it.
    fechar();
}

QWidget *TFormCadastroSimples::controle(const QString &nome) const { return Painel->findChild<QWidget *>(nome); }

// Gives nullptr for a column without a Codigo entry. The pointer holds while the window lives,
// since map nodes do not move and none is removed.
const TCampoCodigo *TFormCadastroSimples::campoCodigo(const QString &campo) const
{
    const auto i = m_codigos.find(campo);
    return i == m_codigos.end() ? nullptr : &i->second;
}

void TFormCadastroSimples::atualizarControles()
{
    const bool editando = QueryCadastro.editando();
    const bool incluindo = QueryCadastro.estado() == EstadoDataSet::Insercao;
    for (const auto &[campo, codigo] : m_codigos) {
        // a key column belongs to the record: only a new record takes it
        const bool chave = m_definicao.chaves.contains(campo);
        codigo.botao->setEnabled(chave ? incluindo : editando);
        if (codigo.botaoMais) codigo.botaoMais->setEnabled(editando);
        // Disabling the list button alone would still let the key of a stored record be typed
        // over.
        if (TVinculoCampo *v = VinculoDoControle(codigo.codigo)) v->definirSomenteLeitura(chave && !incluindo);
        if (!editando) codigo.carregarDescricoes();
    }
    for (MemoCadastro &m : m_memos) {
        m.controle->setReadOnly(!editando);
        // The row's post leaves the edit state in the middle of the transaction and brings control
        // here. Loading then would put the stored text over the typed one before it is written, so
        // m_gravando holds it back.
        if (!editando && !m_gravando) m.memo->Carregar(codigoRegistro());
    }
}

// The value is empty when no record is shown; otherwise it is the last key column, the code the
// memos are stored under.
QVariant TFormCadastroSimples::codigoRegistro() const
{
    const TCampo *k = QueryCadastro.localizarCampo(m_definicao.chaves.value(m_definicao.chaves.size() - 1));
    if (!k || !QueryCadastro.ativo() || QueryCadastro.vazio()) return {};
    return k->valor();
}

QPlainTextEdit *TFormCadastroSimples::memo(const QString &nome) const
{
    for (const MemoCadastro &m : m_memos)
        if (m.controle->objectName() == nome) return m.controle;
    return nullptr;
}

void TFormCadastroSimples::tbGravarClick()
{
    if (!exigirDireito(TDireito::Gravar)) return;
    // With neither memos nor unique values the row is all there is to store, and the base's save
    // does it.
    if (m_memos.empty() && m_definicao.unicidades.empty()) {
        TFormBaseCadastro::tbGravarClick();
        return;
    }
    ExecutarGravacao([this] { gravarEmTransacao(); });
}

void TFormCadastroSimples::gravarEmTransacao()
{
    if (!QueryCadastro.editando()) return;
    // Comes before the required check and the snapshot, so that both see the updated record.
    QueryCadastro.atualizarRegistro();
    // Only the first message is shown, and the record stays in edit.
    if (!m_modeloSimples->ValidarObrigatorios()) {
        const QStringList mensagens = m_modeloSimples->ExtrairMensagens();
        if (!mensagens.isEmpty()) MostrarMensagem(mensagens.front(), tmAdvertencia);
        return;
    }
    // Taken before the post, while the record still holds the typed values.
    TRetratoEdicao retrato(QueryCadastro);
    // a refusal before the post leaves the record in edit; a failure after it, in the
    // database, puts it back as typed (the memos keep their texts meanwhile)
    const auto restaurar = [&] {
        if (QueryCadastro.editando()) return;
        retrato.Restaurar();
    };
    // Each way out must lower this flag again. The failing ones do so after restaurar, so that
    // state changes made by restoring do not reload the memos.
    m_gravando = true;
    try {
        TControleTransacao::Executar(this, [&] {
            QueryCadastro.gravar();
            // Returning here instead would go on to write memos for a row that was not stored; the
            // exception leaves the transaction unfinished.
            if (QueryCadastro.editando()) throw Abortar();   // the post was refused quietly
            // Read after the post, so that the memos of a new record go under the code it was
            // saved with.
            const QVariant codigo = codigoRegistro();
            for (MemoCadastro &m : m_memos) m.memo->Gravar(codigo);
        });
    } catch (const ErroBanco &e) {
        restaurar();
        m_gravando = false;
        // SQLSTATE 23505 is a unique violation. When the model matches it to a declared unique
        // value, the user gets that value's message, tied to its field; any other database error
        // goes on unchanged.
        const TUnicidade *u = e.sqlstate() == QLatin1String("23505") ? m_modeloSimples->UnicidadeDoErro(e.mensagem()) : nullptr;
        if (u) throw TExcecaoDataSet(m_modeloSimples->MensagemUnicidade(*u), &QueryCadastro.campo(u->campo));
        throw;
    } catch (...) {
        restaurar();
        m_gravando = false;
        throw;
    }
    // Lowered before the refresh, which would otherwise skip loading the memos.
    m_gravando = false;
    atualizarControles();
}

// A description kept as a memo is no field of the record, so the memos are searched first and
// their shown text is used.
QString TFormCadastroSimples::descricaoExclusao() const
{
    for (const MemoCadastro &m : m_memos)
        if (m.campo == m_definicao.campoDescricao) return m.controle->toPlainText();
    const TCampo *d = QueryCadastro.localizarCampo(m_definicao.campoDescricao);
    return d ? d->texto() : QString();
}

void TFormCadastroSimples::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    // A record still being edited is not deleted, nor is there anything to delete in an empty or
    // closed set.
    if (!QueryCadastro.ativo() || QueryCadastro.vazio() || QueryCadastro.editando()) return;
    const QString recusa = m_modeloSimples->RecusaExclusao();
    if (!recusa.isEmpty()) {
        MostrarMensagem(recusa, m_definicao.recusaExclusaoAdvertencia ? tmAdvertencia : tmInformacao);
        return;
    }
    ConfirmarExcluirRegistro(&DsCadastro, descricaoExclusao(), m_definicao.textoEntidade);
}

void TFormCadastroSimples::tbNovoClick()
{
    TFormBaseCadastro::tbNovoClick();
    // When the base did not start an insert, the focus stays where it is.
    if (QueryCadastro.estado() != EstadoDataSet::Insercao) return;
    // the new record starts at its description; a register whose description is its numbered key
    // (no entry of its own) starts at its first entry that takes typing
    for (const TEntradaCadastro &e : m_definicao.entradas)
        if (e.campo == m_definicao.campoDescricao) return;
    for (const TEntradaCadastro &e : m_definicao.entradas) {
        auto *c = findChild<QWidget *>(e.controle);
        // A control that is disabled, hidden or skipped by Tab is passed over for the next entry;
        // if none fits, the focus is left alone.
        if (c && c->isEnabled() && c->isVisible() && !PuladoPeloTab(c)) {
            c->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void TFormCadastroSimples::tbBuscarClick()
{
    const QString foco = m_definicao.campoFocoBusca.isEmpty() ? m_definicao.campoDescricao : m_definicao.campoFocoBusca;
    const TDefinicaoCadastro &d = m_definicao;
    ExecutarGravacao([&] {
        if (d.campoStatusBusca.isEmpty()) PesquisarReabrir(d.sqlBusca, &DsCadastro, QueryCadastro.localizarCampo(foco), d.limitarBusca);
        else
            PesquisarReabrirDestacando(d.sqlBusca, &DsCadastro, d.campoStatusBusca, {d.valorDestaqueBusca}, {d.corDestaqueBusca},
                                       QueryCadastro.localizarCampo(foco), d.limitarBusca);
    });
}

void TFormCadastroSimples::tbListagemClick()
{
    // A register without a title has no default listing SELECT either.
    if (m_definicao.tituloListagem.isEmpty()) return;
    ExecutarGravacao([this] { ImprimirListagem(&DsCadastro, m_definicao.tituloListagem, m_definicao.sqlListagem); });
}

void TFormCadastroSimples::tbCopiarClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (!m_definicao.duplicar || !QueryCadastro.ativo() || QueryCadastro.vazio() || QueryCadastro.editando()) return;
    ExecutarGravacao([this] {
        const QString chave = m_definicao.chaves.value(m_definicao.chaves.size() - 1);
        // Read before the duplication, while the current record is still the one to copy.
        const QVariant codigo = codigoRegistro();
        // The lookup description boxes belong to no field, so they are passed along apart from the
        // record.
        QList<QWidget *> descricoes;
        for (const auto &[campo, c] : m_codigos)
            for (QLineEdit *d : c.descricoes) descricoes << d;
        // the table and key are the declaration's own names, never typed
        DuplicarRegistro(&DsCadastro, descricoes,
                         QStringLiteral("select * from ") + m_definicao.tabela + QStringLiteral(" where ") + chave + QStringLiteral(" = :0"),
                         codigo);
        QueryCadastro.campo(chave).definirValor(0);   // the save draws a new code
    });
}
