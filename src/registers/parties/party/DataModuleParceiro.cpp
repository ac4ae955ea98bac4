/*
 * Keeps a party row and its role row moving together through the events of the party dataset:
 * inserting, editing, cancelling or scrolling QPar makes QPapel follow. Opening ends in
 * reabrirPapel, which reloads the role row and tells the descendant and the window. Saving
 * normalises and validates first, takes a snapshot, writes everything in one transaction, and puts
 * the snapshot back if that fails. m_restaurando silences the defaults, checks and notices of the
 * handlers during that restore, and m_abrindo keeps the reopening from entering itself.
 */
#include "registers/parties/party/DataModuleParceiro.h"

#include "framework/db/AcessoServidor.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/documents/InscricaoEstadual.h"
#include "framework/data/CamposObrigatorios.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/core/Excecao.h"
#include "framework/data/GravacaoRegistro.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/MemoriaCodigo.h"
#include "framework/session/Sessao.h"
#include "registers/parties/party/CodigoParceiro.h"
#include "registers/parties/party/DocumentoParceiro.h"
#include "registers/parties/party/ParceiroDuplicado.h"
#include "registers/parties/party/PreenchimentoEndereco.h"

#include <QPointer>
#include <QTimer>

namespace {

const QString kParcod = QStringLiteral("parcod");
const QString kDocumento = QStringLiteral("parcnpjcpf");

// Table and key names are pasted into the text, so they must come from code; only the party code
// is bound. A role with table "mot" and key "motparcod" gives "select * from mot where motparcod =
// :0".
QString selecaoPapel(const TPapelParceiro &p)
{
    return QStringLiteral("select * from ") + p.tabela + QStringLiteral(" where ") + p.chave + QStringLiteral(" = :0");
}

// The fields marked required here are what ValidarCamposObrigatorios looks for in Gravar. parfan
// is among them, which is why Gravar fills it from pardes, for roles that ask for it, before that
// check.
void definirCamposParceiro(TDataSet &q)
{
    q.definirCampo(kParcod).definirRotulo(QStringLiteral("Código")).definirFormatoExibicao(QStringLiteral("00000000"));
    q.definirCampo(QStringLiteral("pardes")).definirRotulo(QStringLiteral("Razão / Nome")).definirTamanho(80).definirObrigatorio(true);
    q.definirCampo(QStringLiteral("parfan")).definirRotulo(QStringLiteral("Nome Fantasia")).definirTamanho(80).definirObrigatorio(true);
    q.definirCampo(kDocumento).definirRotulo(QStringLiteral("C.N.P.J./C.P.F.")).definirTamanho(18);
    q.definirCampo(QStringLiteral("parierg")).definirRotulo(QStringLiteral("I.E./R.G.")).definirTamanho(20);
    q.definirCampo(QStringLiteral("pariest")).definirRotulo(QStringLiteral("Inscrição Estadual ST")).definirTamanho(20);
    q.definirCampo(QStringLiteral("parim")).definirRotulo(QStringLiteral("Inscr.Mun")).definirTamanho(254);
    q.definirCampo(QStringLiteral("parrua")).definirRotulo(QStringLiteral("Endereço")).definirTamanho(60);
    q.definirCampo(QStringLiteral("parnro")).definirRotulo(QStringLiteral("Número")).definirTamanho(10);
    q.definirCampo(QStringLiteral("parbai")).definirRotulo(QStringLiteral("Bairro")).definirTamanho(60);
    q.definirCampo(QStringLiteral("parmuncod")).definirRotulo(QStringLiteral("Município")).definirObrigatorio(true);
    q.definirCampo(QStringLiteral("parpaiscod")).definirRotulo(QStringLiteral("País"));
    q.definirCampo(QStringLiteral("parcep")).definirRotulo(QStringLiteral("CEP")).definirTamanho(10);
    q.definirCampo(QStringLiteral("pardddfone")).definirRotulo(QStringLiteral("DDD")).definirTamanho(10);
    q.definirCampo(QStringLiteral("parfone")).definirRotulo(QStringLiteral("Fone")).definirTamanho(15);
    q.definirCampo(QStringLiteral("paremail")).definirRotulo(QStringLiteral("e-mail")).definirTamanho(254);
    q.definirCampo(QStringLiteral("parwww")).definirRotulo(QStringLiteral("www")).definirTamanho(50);
    q.definirCampo(QStringLiteral("parsit")).definirRotulo(QStringLiteral("Situação")).definirTamanho(1);
}

} // namespace

// The initialisers read the member Papel, not the parameter, which has already been moved from.
// This relies on Papel being declared before QPapel in the class.
TDataModuleParceiro::TDataModuleParceiro(QObject *dono, TPapelParceiro papel, const QString &sqlPapel)
    : QObject(dono), Papel(std::move(papel)), QPar(QStringLiteral("select * from par where parcod = :0")), DsPar(&QPar),
      QPapel(sqlPapel.isEmpty() ? selecaoPapel(Papel) : sqlPapel), DsPapel(&QPapel)
{
    QPar.nome = QStringLiteral("QueryPar");
    QPapel.nome = QStringLiteral("Query") + Papel.tabela;
    DsPar.definirAutoEdicao(false);
    DsPapel.definirAutoEdicao(false);
    QPar.atualizacao() = AtualizacaoTabela(QStringLiteral("par"), {kParcod}, {kParcod});
    QPapel.atualizacao() = AtualizacaoTabela(Papel.tabela, {Papel.chave}, {Papel.chave});
    definirCamposParceiro(QPar);
    QPapel.definirCampo(Papel.chave);

    // a row recreated by the restore after a failed save takes back what was typed: the
    // defaults of a new row (which may read the server, gone when the link was lost) are not
    // asked for
    QPar.aoNovoRegistro = [this](TDataSet &ds) {
        if (!m_restaurando) NovoParceiro(ds);
    };
    QPapel.aoNovoRegistro = [this](TDataSet &ds) {
        // Copies the key at the moment of insertion: 57 for an existing party 57, but 0 for a new
        // one, whose real code Gravar writes later. It is set during a restore too.
        ds.campo(Papel.chave).definirValor(QPar.campo(kParcod).valor());
        if (!m_restaurando) NovoPapel(ds);
    };
    QPar.aposInserir = [this](TDataSet &) { aposInserirParceiro(); };
    QPar.aposEditar = [this](TDataSet &) { aposEditarParceiro(); };
    // Cancelling the party takes the role row with it, whoever calls QPar.cancelar. AposCancelar
    // is held back in a restore, where the cancel is only a step towards putting the typed rows
    // back.
    QPar.aposCancelar = [this](TDataSet &) {
        QPapel.cancelar();
        if (!m_restaurando) AposCancelar();
    };
    QPar.aposRolar = [this](TDataSet &) { reabrirPapel(); };
    // Sends the deletion on as soon as the row is removed, which puts it inside the transaction
    // that ExcluirPapel has open.
    QPapel.aposExcluir = [this](TDataSet &) { AplicarExclusao(&DsPapel); };

    TCampo &documento = QPar.definirCampo(kDocumento);
    // shown punctuated ("12.ABC.345/01DE-35") when valid; anything else as stored, to be corrected
    documento.aoObterTexto = [](const QVariant &v) {
        const QString t = v.toString();
        return ValidarCPFCNPJ(t, u'A') ? FormatarCPFCNPJ(t) : t;
    };
    documento.aoValidar = [this](TCampo &c) { ValidarDocumentoParceiro(c); };
    documento.aoMudar = [this](TCampo &c) {
        // The lookup serves new parties only, and values written back by a restore must not ask
        // the user again.
        if (m_restaurando || QPar.estado() != EstadoDataSet::Insercao) return;
        const QString doc = ReduzirDocumento(c.texto());
        if (doc.isEmpty() || doc == SemDocumento || doc == m_documentoVerificado) return;
        // Remembered in reduced form, so "12.ABC.345/01DE-35" and "12ABC34501DE35" count as the
        // same document and the question is not repeated when only the punctuation changes.
        m_documentoVerificado = doc;
        // after the field's write is over: the step may cancel the insert
        QTimer::singleShot(0, this, [this] { VerificarParceiroDuplicado(); });
    };
}

// The datasets are members, destroyed after this body and after the descendant's part is gone.
// Clearing the handlers keeps a late event from reaching virtual methods or fields of a
// half-destroyed module.
TDataModuleParceiro::~TDataModuleParceiro()
{
    QPar.aoNovoRegistro = QPar.aposInserir = QPar.aposEditar = QPar.aposCancelar = QPar.aposRolar = nullptr;
    QPapel.aoNovoRegistro = QPapel.aposExcluir = nullptr;
    QPar.definirCampo(kDocumento).aoValidar = nullptr;
    QPar.definirCampo(kDocumento).aoMudar = nullptr;
    QPar.definirCampo(kDocumento).aoObterTexto = nullptr;
}

// ---------------------------------------------------------------- opening

void TDataModuleParceiro::Abrir(int parcod)
{
    QPar.fechar();
    QPar.definirParametro(0, parcod);
    QPar.abrir();
    // an empty result still refreshes the role row and the window
    if (QPar.vazio()) reabrirPapel();
}

void TDataModuleParceiro::reabrirPapel()
{
    // Reopening would discard a role row being typed, so an edit in progress blocks it. m_abrindo
    // stops a second entry while the role query is being opened.
    if (QPapel.editando() || m_abrindo) return;
    const int codigo = Codigo();
    m_abrindo = true;
    try {
        QPapel.fechar();
        QPapel.definirParametro(0, codigo);
        QPapel.abrir();
    } catch (...) {
        // Without this reset, one failed opening would leave every later reopening blocked.
        m_abrindo = false;
        throw;
    }
    m_abrindo = false;
    // A document checked for the previous record says nothing about the next one. The flag is
    // already down and both rows are in place when AposAbrir and then aoMudarParceiro run.
    m_documentoVerificado.clear();
    AposAbrir(codigo);
    if (aoMudarParceiro) aoMudarParceiro(codigo);
}

int TDataModuleParceiro::Codigo() const
{
    if (!QPar.ativo() || QPar.vazio()) return 0;
    return QPar.campo(kParcod).inteiro();
}

// Both rows must exist: a party without the role, or a new one still on code 0, does not count as
// a record of this register.
bool TDataModuleParceiro::PossuiRegistro() const
{
    return QPar.ativo() && !QPar.vazio() && QPar.campo(kParcod).inteiro() > 0 && QPapel.ativo() && !QPapel.vazio();
}

// ---------------------------------------------------------------- new, alter, cancel

void TDataModuleParceiro::Incluir()
{
    // The insert needs an open dataset, so an inactive one is first opened on code 0. The role row
    // is inserted by aposInserir, not here.
    if (!QPar.ativo()) Abrir(0);
    QPar.inserir();
}

void TDataModuleParceiro::Alterar()
{
    // Does nothing when an edit is already running or no saved party is current.
    if (QPar.editando() || Codigo() <= 0) return;
    QPar.editar();
}

void TDataModuleParceiro::Cancelar()
{
    QPar.cancelar();
    QPapel.cancelar();
    // Called by hand so that the role row is reloaded and the window told even if the cancel did
    // not move the cursor. The handler is tested first because calling an empty std::function
    // throws.
    if (QPar.ativo() && !QPar.vazio() && QPar.aposRolar) QPar.aposRolar(QPar);
}

void TDataModuleParceiro::NovoParceiro(TDataSet &par)
{
    par.campo(kParcod).definirValor(0);
    par.campo(QStringLiteral("parsit")).definirValor(QStringLiteral("A"));
    TCampo &doc = par.campo(kDocumento);
    doc.definirMascaraEdicao(QString());
    if (!m_restaurando) FocarCampoNovoRegistro(doc.controle());
}

void TDataModuleParceiro::NovoPapel(TDataSet &) {}

int TDataModuleParceiro::NovoCodigo() { return NovoCodigoParceiro(); }

void TDataModuleParceiro::TravarParceiro(TDataSet &par, int parcod, bool inclusao)
{
    // By default only a new party is guarded; an alteration passes through without a lock unless
    // the descendant overrides this.
    if (inclusao) TravarDocumentoNovoParceiro(par.campo(kDocumento).texto(), Papel, parcod);
}

void TDataModuleParceiro::aposInserirParceiro()
{
    // A document tried in an abandoned insert must be looked up again in this one.
    m_documentoVerificado.clear();
    if (!QPapel.ativo()) {
        QPapel.definirParametro(0, 0);
        QPapel.abrir();
    }
    QPapel.inserir();
}

void TDataModuleParceiro::aposEditarParceiro()
{
    // The role row may already be in edit; starting again could disturb what it holds. Otherwise
    // an existing role row is edited and an absent one inserted.
    if (QPapel.editando()) return;
    if (!QPapel.ativo() || QPapel.vazio()) {
        if (!QPapel.ativo()) {
            QPapel.definirParametro(0, Codigo());
            QPapel.abrir();
        }
        QPapel.inserir();   // the party takes this role now
        return;
    }
    QPapel.editar();
}

// ---------------------------------------------------------------- document

void TDataModuleParceiro::ValidarDocumentoParceiro(TCampo &campo)
{
    // A restore must give back the typed document as it was, without a warning in the middle of
    // it.
    if (m_restaurando) return;
    const QString texto = campo.texto().trimmed();
    // An empty document and the SemDocumento marker skip the register's rule and drop the mask, so
    // that any document can be typed next.
    if (texto.isEmpty() || texto == SemDocumento) {
        campo.definirMascaraEdicao(QString());
        return;
    }
    const TAvaliacaoDocumento a = AvaliarDocumento(texto, Papel.regra);
    if (!a.valido) {
        MostrarMensagem(a.mensagem, tmAdvertencia);
        throw Abortar();
    }
    campo.definirMascaraEdicao(a.mascara);
}

void TDataModuleParceiro::VerificarParceiroDuplicado()
{
    // The call is queued, so the insert may have been saved or cancelled before it runs.
    if (QPar.estado() != EstadoDataSet::Insercao) return;
    const TParceiroExistente e = ProcurarParceiroDocumento(QPar.campo(kDocumento).texto(), Papel);
    if (!e.existe()) return;
    if (e.temPapel) {
        // Roles that admit a second party with the same document let the insert go on without a
        // message.
        if (AceitaSegundoParceiro(Papel)) return;
        MostrarMensagem(QStringLiteral("Registro já Cadastrado!"), tmInformacao);
        QPar.cancelar();
        Abrir(e.parcod);
        return;
    }
    if (MostrarMensagem(PerguntaIncluirPapel(e), tmConfirmacao) != mrYes) {
        Cancelar();
        return;
    }
    // The abandoned insert is cancelled before the existing party is opened. If party 57 lacks the
    // role, Abrir(57) finds no role row, and editar then makes aposEditarParceiro insert one keyed
    // 57.
    QPar.cancelar();
    Abrir(e.parcod);
    QPar.editar();   // the role row is inserted for the existing party
}

bool TDataModuleParceiro::DocumentoBloqueado() const
{
    if (QPar.estado() != EstadoDataSet::Edicao) return false;
    // Judges the stored value, not the one being typed, so correcting an invalid document does not
    // lock the field halfway through.
    const QVariant guardado = QPar.campo(kDocumento).valorAntigo();
    return ValidarCPFCNPJ(guardado.toString(), u'A');
}

// ---------------------------------------------------------------- save

QVariantList TDataModuleParceiro::valores(const TDataSet &ds)
{
    QVariantList v;
    // A calculated field leaves a null in its place instead of being skipped, because escrever
    // matches values to fields by position.
    for (TCampo *c : ds.campos()) v << (c->calculado() ? QVariant() : c->valor());
    return v;
}

void TDataModuleParceiro::escrever(TDataSet &ds, const QVariantList &v)
{
    for (int i = 0; i < ds.quantidadeCampos() && i < v.size(); ++i) {
        TCampo *c = ds.campo(i);
        // Equal values are not written again, which spares the field's change handlers; calculated
        // and read-only fields are left alone.
        if (c->calculado() || c->somenteLeitura() || ValoresIguais(c->valor(), v[i])) continue;
        c->definirValor(v[i]);
    }
}

void TDataModuleParceiro::Gravar()
{
    if (!QPar.editando()) return;
    QPar.atualizarRegistro();
    if (QPapel.editando()) QPapel.atualizarRegistro();
    // Read once, before the write, because the dataset's state no longer tells an insert from an
    // edit after QPar.gravar.
    const bool inclusao = QPar.estado() == EstadoDataSet::Insercao;
    TCampo &documento = QPar.campo(kDocumento);
    // a new document, or one corrected while altering, is kept as letters and digits in capitals
    if ((inclusao || !ValoresIguais(documento.valor(), documento.valorAntigo())) && documento.texto().trimmed() != SemDocumento) {
        const QString reduzido = ReduzirDocumento(documento.texto());
        if (reduzido != documento.texto()) documento.definirValor(reduzido);
    }
    for (const char *nome : {"parierg", "pariest"}) PadronizarIsentoCampo(QPar.campo(QString::fromLatin1(nome)));

    // The register's rules run after the normalising above, so they see the values that will be
    // saved, and before the required-field check, so they may still fill a field in.
    ValidarParceiro(QPar, inclusao);
    if (Papel.fantasiaDoNome) QPar.campo(QStringLiteral("parfan")).definirValor(QPar.campo(QStringLiteral("pardes")).valor());
    ValidarCamposObrigatorios(&DsPar);
    if (QPapel.editando()) {
        ValidarPapel(QPapel, QPapel.estado() == EstadoDataSet::Insercao);
        ValidarCamposObrigatorios(&DsPapel);
    }
    // One server time serves both dates. It is read before the snapshot and the transaction, so a
    // failure here leaves the rows still in edit with nothing to restore.
    const QDateTime agora = DataHoraServidor();
    QPar.campo(QStringLiteral("pardua")).definirValor(agora.date());
    if (inclusao) QPar.campo(QStringLiteral("pardcad")).definirValor(agora.date());

    // Taken after the normalising and before any write, so a restore gives back the reduced
    // document and the dates along with what was typed.
    const Retrato retrato{QPar.estado(), QPapel.estado(), valores(QPar), valores(QPapel)};
    // Lives outside the transaction's lambda and is captured by reference, so the code chosen
    // inside is known to the restore and to the steps after the save.
    int codigo = Codigo();
    // another object owns the transaction: this save is one piece of it
    const bool aninhada = TControleTransacao::Dono() != nullptr;
    try {
        TControleTransacao::Executar(this, [&] {
            if (inclusao) {
                // A retry after a failed save still holds the code it was given, say 57, and keeps
                // it if par has no row 57. A new code is taken when the current one is 0 or has
                // been used meanwhile.
                if (codigo <= 0 || ExisteRegistro(QStringLiteral("select parcod from par where parcod = :0"), codigo))
                    codigo = NovoCodigo();
                QPar.campo(kParcod).definirValor(codigo);
                CodigoGerado = codigo;
            }
            TravarParceiro(QPar, codigo, inclusao);
            PrepararGravacaoRegistro(&DsPar, QStringLiteral("par"), {kParcod});
            QPar.gravar();
            if (QPapel.editando()) {
                // Replaces the 0 that a new party's role row received when it was inserted.
                QPapel.campo(Papel.chave).definirValor(codigo);
                PrepararGravacaoRegistro(&DsPapel, Papel.tabela, {Papel.chave});
                QPapel.gravar();
            }
            // The party goes first because the role row carries its code, and the dependent rows
            // come last, when both are written. An exception in any of these steps reaches the
            // catch below.
            AplicarAtualizacoesTransacao(&DsPar);
            AplicarAtualizacoesTransacao(&DsPapel);
            GravarDependentes(codigo, inclusao);
        });
    } catch (...) {
        // what was typed comes back; the failure shown is the save's own (a lost connection
        // stays a lost connection), never one of the restore
        try {
            // An alteration passes 0, which leaves parcod as the snapshot has it.
            restaurar(retrato, inclusao ? codigo : 0);
        } catch (...) {
        }
        throw;
    }
    if (aninhada) {
        // The outcome is still the owner's to decide, so the follow-up waits for it. The callbacks
        // copy the snapshot and the code because these locals are gone by then. A failure of
        // AposGravar is swallowed here, since the owner has already committed.
        TControleTransacao::AoConfirmar([this, codigo, inclusao] {
            try {
                AposGravar(codigo, inclusao);
            } catch (...) {
            }
            Abrir(codigo);
        });
        TControleTransacao::AoCancelar([this, retrato, codigo, inclusao] { restaurar(retrato, inclusao ? codigo : 0); });
        return;
    }
    try {
        AposGravar(codigo, inclusao);
    } catch (...) {
        // The transaction is finished, so an error from AposGravar undoes nothing: the saved
        // record is shown and the error is passed on.
        Abrir(codigo);
        throw;
    }
    Abrir(codigo);
}

void TDataModuleParceiro::PadronizarIsentoCampo(TCampo &campo)
{
    const QString texto = campo.texto();
    const QString padrao = PadronizarIsento(texto);
    // Written only when the spelling differs, so an already standard field does not count as
    // changed.
    if (padrao != texto) campo.definirValor(padrao);
}

void TDataModuleParceiro::restaurar(const Retrato &r, int codigo)
{
    // While this is set, new-row defaults, the document check, the duplicate lookup and
    // AposCancelar stay quiet. It must be lowered on both ways out, or the module would go on
    // ignoring them.
    m_restaurando = true;
    try {
        QPapel.cancelarAtualizacoes();
        QPar.cancelarAtualizacoes();
        // Either call also brings the role row along through aposInserir or aposEditar, which is
        // why the role row is tested for editing further down before it is started.
        if (r.estadoPar == EstadoDataSet::Insercao) QPar.inserir();
        else QPar.editar();
        escrever(QPar, r.par);
        // a new party keeps the code it was given, so rows that hang on it stay consistent
        if (codigo > 0) QPar.campo(kParcod).definirValor(codigo);
        // A role row that was closed or only being viewed at the time of the save has nothing
        // typed to give back.
        if (r.estadoPapel != EstadoDataSet::Inativo && r.estadoPapel != EstadoDataSet::Consulta) {
            if (!QPapel.editando()) {
                if (r.estadoPapel == EstadoDataSet::Insercao) QPapel.inserir();
                else QPapel.editar();
            }
            escrever(QPapel, r.papel);
        }
    } catch (...) {
        m_restaurando = false;
        throw;
    }
    m_restaurando = false;
}

// ---------------------------------------------------------------- delete

void TDataModuleParceiro::RecusarExclusaoSe(const QString &sql, const QString &mensagem) { m_recusas.emplace_back(sql, mensagem); }

void TDataModuleParceiro::VerificarExclusao()
{
    const int codigo = Codigo();
    // Stops at the first SELECT that finds a row, so the order of declaration decides which
    // message is shown. Each SELECT receives the party code as its only argument.
    for (const auto &[sql, mensagem] : m_recusas)
        if (ExisteRegistro(sql, codigo)) throw Excecao(mensagem);
    AntesExcluir(codigo);
}

void TDataModuleParceiro::ExcluirPapel()
{
    // Returns silently when there is no complete record or the party is being edited.
    if (!PossuiRegistro() || QPar.editando()) return;
    const int codigo = Codigo();
    VerificarExclusao();
    TControleTransacao::Executar(this, [&] {
        // Dependent rows go first, while the role row they hang on still exists; an exception in
        // either step leaves through Executar, before Abrir(0) clears the window.
        ExcluirDependentes(codigo);
        QPapel.excluir();   // applied at once, inside this transaction
    });
    Abrir(0);
}

void TDataModuleParceiro::ImportarDadosReceita(const TDadosReceita &dados)
{
    // The registry answers later, by which time the user may have saved or cancelled; the data is
    // then dropped.
    if (!QPar.editando()) return;
    TDadosParceiroReceita p;
    AplicarDadosReceita(dados, p, Inserindo());
    auto definir = [this](const char *nome, const QVariant &v) {
        TCampo &c = QPar.campo(QString::fromLatin1(nome));
        // Fields that already hold the value are not written, so their change handlers do not run
        // for nothing.
        if (!ValoresIguais(c.valor(), v)) c.definirValor(v);
    };
    // Writing the document runs the same check as typing it and, if it has not been looked up yet,
    // queues the duplicate lookup.
    if (Inserindo() && !p.parcnpjcpf.isEmpty()) definir("parcnpjcpf", p.parcnpjcpf);
    definir("pardes", p.pardes.toUpper());
    definir("parfan", p.parfan.toUpper());
    definir("parrua", p.parrua.toUpper());
    definir("pardddfone", p.pardddfone);
    definir("parfone", p.parfone);
    definir("paremail", p.paremail.toLower());
    definir("parcep", p.parcep);
    definir("parbai", p.parbai.toUpper());
    // A municipality code of 0 or less becomes null rather than a false code; since parmuncod is
    // required, the user must then choose one before saving.
    definir("parmuncod", p.parmuncod > 0 ? QVariant(p.parmuncod) : QVariant());
    definir("parpaiscod", p.parpaiscod);
    // The field receives a date with time, so the day is passed as its first moment; an invalid
    // date becomes null.
    definir("par_dt_abertura_sefaz", p.par_dt_abertura_sefaz.isValid() ? QVariant(p.par_dt_abertura_sefaz.startOfDay()) : QVariant());
}
