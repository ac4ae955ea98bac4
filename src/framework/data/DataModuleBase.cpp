/*
 * Ties a dataset, its data source and an optional observer into one unit that opens, edits, saves
 * and deletes the records of a table. The constructor routes the dataset's events to virtual
 * hooks, so a descendant changes a step by overriding its hook, and most hooks pass the event on
 * to the observer. A save runs from the required-field check through the post, where QBeforePost
 * validates and takes the key, to the applying of the pending rows. The table, key and sequence
 * names come from the text of the update statements, so they must be read again when those change.
 */
#include "framework/data/DataModuleBase.h"

#include "framework/data/CamposObrigatorios.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/core/Excecao.h"
#include "framework/data/GravacaoRegistro.h"
#include "framework/data/ObservadorDataModule.h"

namespace {

bool caractereDeNome(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Takes what stands between "into" and the first parenthesis: "insert into zona (zonacod, zonades)
// ..." gives "zona". Without "into" the result is empty.
QString tabelaDoInsert(const QString &sql)
{
    const int i = sql.indexOf(QLatin1String("into"), 0, Qt::CaseInsensitive);
    if (i < 0) return {};
    QString resto = sql.mid(i + 4).trimmed();
    const int p = resto.indexOf(u'(');
    if (p >= 0) resto = resto.left(p);
    return resto.trimmed();
}

// Collects the names that follow ":OLD_", in order and without repeats: "where zonacod =
// :OLD_zonacod" gives "zonacod". The mark is matched in capitals only, while repeated names are
// compared without case.
QStringList chavesDoUpdate(const QString &sql)
{
    static const QString marca = QStringLiteral(":OLD_");
    QStringList chaves;
    for (int i = sql.indexOf(marca); i >= 0; i = sql.indexOf(marca, i + 1)) {
        int fim = i + marca.size();
        while (fim < sql.size() && caractereDeNome(sql[fim])) ++fim;
        const QString nome = sql.mid(i + marca.size(), fim - i - marca.size()).trimmed();
        if (!nome.isEmpty() && !chaves.contains(nome, Qt::CaseInsensitive)) chaves << nome;
    }
    return chaves;
}

} // namespace

TDataModuleBase::TDataModuleBase(QObject *dono, const QString &sql, const TAtualizacaoSQL &atualizacao)
    : QObject(dono), Q(sql), Ds(&Q)
{
    setObjectName(QString());   // several instances live at once, one per window
    Ds.definirAutoEdicao(false);
    Q.atualizacao() = atualizacao;
    SQLOriginal = sql;
    Q.aoNovoRegistro = [this](TDataSet &d) { QNewRecord(d); };
    Q.antesGravar = [this](TDataSet &d) { QBeforePost(d); };
    Q.aposGravar = [this](TDataSet &d) { QAfterPost(d); };
    Q.aposEditar = [this](TDataSet &d) { QAfterEdit(d); };
    Q.aposCancelar = [this](TDataSet &d) { QAfterCancel(d); };
    Q.antesExcluir = [this](TDataSet &d) { QBeforeDelete(d); };
    Q.aposExcluir = [this](TDataSet &d) { QAfterDelete(d); };
    Q.aposRolar = [this](TDataSet &d) { QAfterScroll(d); };
    // The first two fields are known only once the query is open, so names left empty by the
    // descendant are completed here.
    Q.aposAbrir = [this](TDataSet &) { camposDaConsulta(); };
    Ds.aoMudarEstado = [this](TFonteDados &f) { DsStateChange(f); };
    ConfigurarTabela();
}

TDataModuleBase::~TDataModuleBase()
{
    // no event of the dataset reaches a half-destroyed module
    Ds.aoMudarEstado = nullptr;
    Q.aoNovoRegistro = Q.antesGravar = Q.aposGravar = Q.aposEditar = Q.aposCancelar = nullptr;
    Q.antesExcluir = Q.aposExcluir = Q.aposRolar = Q.aposAbrir = nullptr;
}

template <typename F>
void TDataModuleBase::avisar(F f)
{
    if (Observador) f(*Observador);
}

void TDataModuleBase::ConfigurarTabela()
{
    NomeTabela = tabelaDoInsert(US().sqlInserir);
    NomesChaves = chavesDoUpdate(US().sqlModificar);
    NomeSequencia = QStringLiteral("seq_") + NomeTabela;
    // Cleared first because camposDaConsulta fills only empty statements; old ones would otherwise
    // survive a change of table or fields. Statements set by hand are lost here too.
    SQLListagem.clear();
    SQLBusca.clear();
    camposDaConsulta();
}

void TDataModuleBase::camposDaConsulta()
{
    if (Q.ativo()) {
        if (CampoChave.isEmpty() && Q.campo(0)) CampoChave = Q.campo(0)->nome();
        if (CampoDescricao.isEmpty() && Q.campo(1)) CampoDescricao = Q.campo(1)->nome();
    }
    // Both statements need all three names. For zona they come out as "select zonacod,zonades from
    // zona order by zonades" and the same with "where zonades like :0".
    if (CampoChave.isEmpty() || CampoDescricao.isEmpty() || NomeTabela.isEmpty()) return;
    if (SQLListagem.isEmpty())
        SQLListagem = QStringLiteral("select ") + CampoChave + u',' + CampoDescricao + QStringLiteral(" from ") + NomeTabela +
                      QStringLiteral(" order by ") + CampoDescricao;
    if (SQLBusca.isEmpty())
        SQLBusca = QStringLiteral("select ") + CampoChave + u',' + CampoDescricao + QStringLiteral(" from ") + NomeTabela +
                   QStringLiteral(" where ") + CampoDescricao + QStringLiteral(" like :0 order by ") + CampoDescricao;
}

TCampo *TDataModuleBase::campoChave() const
{
    // A name that is set but not among the active fields gives nullptr; it does not fall back to
    // the first field.
    if (!CampoChave.isEmpty()) return Q.localizarCampo(CampoChave);
    return Q.campo(0);
}

TCampo *TDataModuleBase::campoDescricao() const
{
    if (!CampoDescricao.isEmpty()) return Q.localizarCampo(CampoDescricao);
    return Q.campo(1);
}

// ---------------------------------------------------------------- opening

void TDataModuleBase::AbrirComParametros(const QVariant &argumentos)
{
    // The dataset ignores abrir while it is open, so it is closed first. Closing drops the rows in
    // memory, including an edit in progress and updates not yet applied.
    Q.fechar();
    Q.definirParametros(argumentos);
    Q.abrir();
}

void TDataModuleBase::Abrir(const QVariant &argumentos)
{
    // Puts the full SELECT back, since an earlier AbrirComCondicao may have left a cut one in the
    // query.
    Q.definirSQL(SQLOriginal);
    AbrirComParametros(argumentos);
}

void TDataModuleBase::AbrirComCondicao(const QString &condicao, const QVariant &argumentos)
{
    // The search is for "where" in small letters, and everything after it goes, an "order by"
    // included. "select a from t where a = :0" with the condition "b = :0" selects by b alone, so
    // the arguments must match the new condition.
    const int onde = SQLOriginal.indexOf(QLatin1String("where"));
    if (onde < 0) throw Excecao(QStringLiteral("A consulta de %1 não tem a cláusula where.").arg(NomeTabela));
    Q.definirSQL(SQLOriginal.left(onde) + QStringLiteral(" where ") + condicao);
    AbrirComParametros(argumentos);
}

void TDataModuleBase::Incluir()
{
    if (!Q.ativo()) Q.abrir();
    Q.inserir();
}

void TDataModuleBase::Editar()
{
    if (!Q.editando()) Q.editar();
}

// ---------------------------------------------------------------- saving

bool TDataModuleBase::ValidarObrigatorios()
{
    Mensagens = MensagensCamposObrigatorios(Q);
    return Mensagens.isEmpty();
}

bool TDataModuleBase::Gravar(bool executarAposRolar)
{
    if (!ValidarObrigatorios()) return false;
    if (Q.editando()) Q.gravar();
    // Rows posted earlier are applied as well, even when nothing is being edited now. An exception
    // from the post or from this step leaves before the observer is told.
    if (Q.atualizacoesPendentes()) AplicarAtualizacoes();
    avisar([this](IObservadorDataModule &o) { o.AposGravar(*this); });
    if (executarAposRolar && Q.aposRolar) Q.aposRolar(Q);
    return true;
}

void TDataModuleBase::AplicarAtualizacoes()
{
    TControleTransacao::Executar(this, [this] {
        AplicarAtualizacoesTransacao(&Ds);
        AposAplicarAtualizacoes();
    });
}

void TDataModuleBase::GerarChave()
{
    GerarChaveSequencia(campoChave(), NomeSequencia);
}

void TDataModuleBase::RecusarExclusaoSe(const QString &sql, const QString &mensagem) { m_recusasExclusao.emplace_back(sql, mensagem); }

// ---------------------------------------------------------------- events

void TDataModuleBase::QNewRecord(TDataSet &ds)
{
    for (TCampo *c : ds.campos())
        if (!c->calculado() && c->ehNumero()) c->definirValor(0);
    // The description starts as empty text instead of null.
    if (TCampo *d = campoDescricao(); d && d->ehTexto()) d->definirValor(QString());
    if (TCampo *k = campoChave()) k->definirValor(0);
}

void TDataModuleBase::QBeforePost(TDataSet &ds)
{
    avisar([this](IObservadorDataModule &o) { o.AntesGravar(*this); });
    ValidarCamposObrigatorios(&Ds);
    ValidarRegistro(ds);
    // The key comes last, so a record refused by the checks above does not use up a number of the
    // sequence.
    GerarChave();
}

void TDataModuleBase::QAfterPost(TDataSet &) { avisar([this](IObservadorDataModule &o) { o.AposGravar(*this); }); }
void TDataModuleBase::QAfterEdit(TDataSet &) { avisar([this](IObservadorDataModule &o) { o.AposEditar(*this); }); }
void TDataModuleBase::QAfterCancel(TDataSet &) { avisar([this](IObservadorDataModule &o) { o.AposCancelar(*this); }); }
void TDataModuleBase::QAfterScroll(TDataSet &) { avisar([this](IObservadorDataModule &o) { o.AposRolar(*this); }); }
void TDataModuleBase::QAfterDelete(TDataSet &) { avisar([this](IObservadorDataModule &o) { o.AposExcluir(*this); }); }
void TDataModuleBase::DsStateChange(TFonteDados &) { avisar([this](IObservadorDataModule &o) { o.MudouEstado(*this); }); }

void TDataModuleBase::QBeforeDelete(TDataSet &)
{
    avisar([this](IObservadorDataModule &o) { o.AntesExcluir(*this); });
    const QString recusa = RecusaExclusao();
    // Raised from the dataset's before-delete event, while the row is still in place, so the
    // delete stops with nothing changed.
    if (!recusa.isEmpty()) throw Excecao(recusa);
}

QString TDataModuleBase::RecusaExclusao() const
{
    if (!Q.ativo() || Q.vazio()) return {};
    TCampo *chave = campoChave();
    const QVariant valor = chave ? chave->valor() : QVariant();
    // The checks run in the order they were registered and stop at the first that finds a row, so
    // that order decides which message is shown.
    for (const auto &[sql, mensagem] : m_recusasExclusao)
        if (ExisteRegistro(sql, valor)) return mensagem;
    return {};
}
