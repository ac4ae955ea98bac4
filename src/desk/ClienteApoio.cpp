/*
 * Adapts the customer data module TDMCli to the support desk, where a prospect may be registered
 * with little data and a customer of a higher sales area must be complete. The constructor relaxes
 * the field rules and hooks the document field and the two reference grids; the validating methods
 * then apply the desk's own rules and messages when a record is saved. QPar holds the party,
 * QPapel its customer role and Filhos the child rows, and most actions do nothing unless the
 * record is being edited. A document found in another registration can make the module drop the
 * current edit and open that party instead.
 */
#include "desk/ClienteApoio.h"

#include "framework/core/Aplicacao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/documents/DigitosVerificadores.h"
#include "framework/documents/InscricaoEstadual.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "framework/text/TratamentoTexto.h"
#include "registers/parties/party/DocumentoParceiro.h"

#include <QTimer>

namespace {

const QString kDocumento = QStringLiteral("parcnpjcpf");

QString texto(const TDataSet &ds, const char *campo) { return ds.campo(QString::fromLatin1(campo)).texto().trimmed(); }
bool vazio(const TDataSet &ds, const char *campo) { return texto(ds, campo).isEmpty(); }
// Null, zero and negative codes all count as not informed.
bool semCodigo(const TDataSet &ds, const char *campo)
{
    const TCampo &c = ds.campo(QString::fromLatin1(campo));
    return c.nulo() || c.inteiro() <= 0;
}

// Carries the refused field in the exception along with the message. Since it does not return, the
// checks that call it simply run on to the next rule.
[[noreturn]] void Recusar(TDataSet &ds, const char *campo, const QString &mensagem)
{
    throw TExcecaoDataSet(mensagem, &ds.campo(QString::fromLatin1(campo)), true);
}

// Writes on a real difference only, so a field that already holds the value is not assigned again
// and its change handlers are not started from here.
void definir(TDataSet &ds, const char *campo, const QVariant &valor)
{
    TCampo &c = ds.campo(QString::fromLatin1(campo));
    if (!ValoresIguais(c.valor(), valor)) c.definirValor(valor);
}

// Up to 11 digits take the CPF mask and 12 or more the CNPJ mask, so a partly typed CNPJ of 11
// digits still shows as a CPF.
QString mascaraDocumento(const QString &digitos)
{
    return digitos.size() < 12 ? QStringLiteral("000.000.000-00;0;_") : QStringLiteral("00.000.000/0000-00;0;_");
}

} // namespace

// Relaxes the fields first and installs the handlers afterwards. The destructor has to take back
// the handlers set here, so a new one needs its counterpart there.
TDMApoioCli::TDMApoioCli(QObject *dono) : TDMCli(dono)
{
    // the desk asks what it needs with its own messages, by sales area
    for (const char *c : {"parcnpjcpf", "parierg", "parrua", "parbai", "parcep", "pardddfone", "parfone", "parpaiscod", "parfan", "parmuncod", "pardes"})
        QPar.definirCampo(QString::fromLatin1(c)).definirObrigatorio(false);
    for (const char *c : {"clista", "cliruaent", "clibaient", "climuncodent", "cli_ie_ent", "cliruacob", "clibaicob", "climuncodcob", "clicontcob",
                          "cliracod", "cliloccod"})
        QPapel.definirCampo(QString::fromLatin1(c)).definirObrigatorio(false);
    QPapel.definirCampo(QStringLiteral("clibeneficio")).definirSomenteLeitura(false);
    // Takes away the validation already attached to clista; NovoPapel then writes 'M' there.
    QPapel.definirCampo(QStringLiteral("clista")).aoValidar = nullptr;

    // a typed document: any one is taken (a prospect may hold an invalid one); other parties
    // holding it are listed once the field's write is over
    TCampo &documento = QPar.definirCampo(kDocumento);
    // This validator refuses nothing; it picks the edit mask. Without digits, or with the
    // SemDocumento mark, the mask is removed.
    documento.aoValidar = [](TCampo &c) {
        const QString d = ApenasNumeros(c.texto());
        c.definirMascaraEdicao(d.isEmpty() || c.texto().trimmed() == SemDocumento ? QString() : mascaraDocumento(d));
    };
    documento.aoMudar = [this](TCampo &c) {
        // Values written while the module restores data, or outside an edit, are not typed by the
        // operator and must not start a search.
        if (Restaurando() || !QPar.editando()) return;
        const QString t = c.texto().trimmed();
        // m_documentoListado holds the digits last searched, so writing the same number with other
        // punctuation does not list the parties again.
        if (t.isEmpty() || t == SemDocumento || ApenasNumeros(t) == m_documentoListado) return;
        // Passing this as the context cancels the call if the module is destroyed before the event
        // loop gets to it.
        QTimer::singleShot(0, this, [this] {
            // The call comes from the event loop, where no caller could catch an exception, so it
            // is handled here.
            ExecutarTratandoExcecao([this] { VerificarDocumento(); });
        });
    };

    // the reference grids take rows only while the party is being typed (a refusal is silent)
    // and post a row only with what it needs, in this order
    TDataSet &referencias = Filhos.QueryCliR;
    TDataSet &bancos = Filhos.QueryCliBan;
    const auto soEmEdicao = [this](TDataSet &) {
        if (!QPar.editando()) throw Abortar();
    };
    // The same guard serves insertion and deletion in both grids.
    for (TDataSet *ds : {&referencias, &bancos}) ds->antesInserir = ds->antesExcluir = soEmEdicao;
    referencias.antesGravar = [](TDataSet &r) { ValidarReferencia(r); };
    bancos.antesGravar = [](TDataSet &b) { ValidarBanco(b); };
}

void TDMApoioCli::ValidarReferencia(TDataSet &r)
{
    TCampo &tipo = r.campo(QStringLiteral("clirtipo"));
    // The first letter decides, in either case: "cliente" becomes C and "p" becomes P. Anything
    // else, including an empty text, is refused.
    const QString t = tipo.texto().trimmed().left(1).toUpper();
    if (t != QLatin1String("C") && t != QLatin1String("P")) Recusar(r, "clirtipo", QStringLiteral("Informe o tipo da referência comercial."));
    // Stores the single letter, so the row is posted with C or P and not with the text as typed.
    if (tipo.texto() != t) tipo.definirValor(t);
    if (vazio(r, "clircontato")) Recusar(r, "clircontato", QStringLiteral("Informe o contato da referência comercial."));
    if (vazio(r, "clirfone")) Recusar(r, "clirfone", QStringLiteral("Informe o telefone da referência comercial."));
}

void TDMApoioCli::ValidarBanco(TDataSet &b)
{
    if (semCodigo(b, "clibanbancod")) Recusar(b, "clibanbancod", QStringLiteral("Informe o código do banco."));
}

TDMApoioCli::~TDMApoioCli()
{
    // The insert, delete and document handlers hold a pointer to this module, so they are detached
    // before it goes; a dataset event fired later would otherwise call into a destroyed object.
    for (TDataSet *ds : {&Filhos.QueryCliR, &Filhos.QueryCliBan}) ds->antesInserir = ds->antesExcluir = ds->antesGravar = nullptr;
    QPar.definirCampo(kDocumento).aoValidar = nullptr;
    QPar.definirCampo(kDocumento).aoMudar = nullptr;
}

// ---------------------------------------------------------------- new customer

void TDMApoioCli::NovoPapel(TDataSet &cli)
{
    // These are the defaults of a role typed at the desk. AssumirCadastro inserts its own set
    // directly, with clista 'P' and clicontricms 'S', so a change here does not reach a party
    // taken over there.
    definir(cli, "clista", QStringLiteral("M"));
    definir(cli, "clicontricms", QStringLiteral("N"));
    definir(cli, "clibloq", QStringLiteral("N"));
    definir(cli, "clibloqauto", QStringLiteral("S"));
    definir(cli, "clilim", QVariant::fromValue(Decimal(0)));
    definir(cli, "clientsab", QStringLiteral("S"));
    definir(cli, "cli_aceita_visita", QStringLiteral("S"));
    definir(cli, "clilpcod", 1);
    // Area 1 is the prospect area: AreaVenda returns 1 and ValidarParceiro leaves out the
    // complete-registration checks.
    definir(cli, "cli_av_codigo", 1);
    definir(cli, "cli_cg_codigo", 1);
}

int TDMApoioCli::NovoCodigo()
{
    // the sequence's value with its check digits; a code some party already holds is skipped
    for (;;) {
        // Each pass draws a new sequence value, so the loop moves on past occupied codes. The
        // check digits are part of the code, which is why the comparison with par comes after they
        // are added.
        const int codigo = AcrescentarDigitosVerificadores(SelecionarValor(QStringLiteral("select nextval('seq_par')")).toLongLong());
        if (!ExisteRegistro(QStringLiteral("select parcod from par where parcod = :0"), codigo)) return codigo;
    }
}

int TDMApoioCli::AreaVenda() const
{
    // Returns 0 when there is no role row to read. A row still being inserted counts even though
    // the dataset is otherwise empty.
    if (!QPapel.ativo() || (QPapel.vazio() && !QPapel.editando())) return 0;
    return QPapel.campo(QStringLiteral("cli_av_codigo")).inteiro();
}

// ---------------------------------------------------------------- duplicates

QList<TCadastroExistente> TDMApoioCli::CadastrosComDocumento(const QString &documento, int exceto)
{
    QList<TCadastroExistente> r;
    const QString d = ApenasNumeros(documento);
    // A "*" contains no digits and ends here, so parties without a document are not offered as
    // duplicates of each other.
    if (d.isEmpty()) return r;
    // Compares digits with the stored column and leaves out the party being edited, which would
    // otherwise find itself.
    auto q = AbrirConsulta(QStringLiteral("select parcnpjcpf,parierg,par_inscr_produtor,pardes,parfan,parcod from par where parcnpjcpf=:0 "
                                          "and parcod <> :1 order by parcod"),
                           {d, exceto});
    for (; !q->eof(); q->proximo())
        r << TCadastroExistente{q->inteiro(QStringLiteral("parcod")), q->texto(QStringLiteral("parcnpjcpf")).trimmed(),
                                q->texto(QStringLiteral("parierg")).trimmed(), q->texto(QStringLiteral("par_inscr_produtor")).trimmed(),
                                q->texto(QStringLiteral("pardes")).trimmed(), q->texto(QStringLiteral("parfan")).trimmed()};
    return r;
}

int TDMApoioCli::VerificarDocumento()
{
    // Checked again because the call from aoMudar arrives later, when the edit may already be over
    // or the document erased.
    if (!QPar.editando()) return 0;
    const QString t = QPar.campo(kDocumento).texto().trimmed();
    if (t.isEmpty() || t == SemDocumento) return 0;
    const QString digitos = ApenasNumeros(t);
    // Noted before the choice is shown, so a further change to the same number in the meantime
    // does not queue a second list.
    m_documentoListado = digitos;
    const QList<TCadastroExistente> outros = CadastrosComDocumento(digitos, Codigo());
    int escolhido = 0;
    // EscolherCadastro may be unset; then, as with a result of 0, the typed document stays and the
    // edit goes on.
    if (!outros.isEmpty() && EscolherCadastro) escolhido = EscolherCadastro(outros);
    if (escolhido > 0) {
        AssumirCadastro(escolhido);
        return escolhido;
    }
    QPar.campo(kDocumento).definirMascaraEdicao(mascaraDocumento(digitos));
    return 0;
}

// Gives up the record being typed and opens the existing party, adding a customer role if it has
// none.
void TDMApoioCli::AssumirCadastro(int parcod)
{
    if (parcod <= 0) return;
    // Comes before the insert and the opening, so what was typed for the abandoned record is
    // discarded and not saved.
    Cancelar();
    // A party may exist without being a customer, for instance with a row in par and none in cli.
    // The row is inserted directly, so ValidarParceiro and ValidarPapel do not run for it.
    if (!ExisteRegistro(QStringLiteral("select cliparcod from cli where cliparcod=:0"), parcod))
        ExecutarComando(QStringLiteral("insert into cli (cliparcod,clibloq,clista,clicontricms,clibloqauto,cli_aceita_visita,clilpcod,cli_av_codigo,cli_cg_codigo) "
                                       "values (:0,:1,:2,:3,:4,:5,:6,:7,:8)"),
                        {parcod, QStringLiteral("N"), QStringLiteral("P"), QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"), 1, 1, 1});
    // Forgets the digits searched, so the same document typed again in the opened party is looked
    // up again.
    m_documentoListado.clear();
    Abrir(parcod);
}

// Document, state inscription and producer inscription must all match in one party. The same
// document with a different inscription is therefore not a duplicate, and an empty inscription
// matches just a party whose inscription is empty too.
bool TDMApoioCli::ClienteDuplicado(const QString &documento, const QString &inscricao, const QString &produtor, int exceto)
{
    const QString doc = documento.trimmed();
    // With nothing informed there is no identity to compare; without this exit the query would
    // look for any party with all three columns empty.
    if (doc.isEmpty() && inscricao.trimmed().isEmpty() && produtor.trimmed().isEmpty()) return false;
    // each value bound: an empty one matches an empty column, a "*" document never matches
    return ExisteRegistro(QStringLiteral("select parcod from par where "
                                         "(case when :0 = '' then coalesce(parcnpjcpf, '') = '' else parcnpjcpf = :1 and parcnpjcpf <> '*' end) "
                                         "and (case when :2 = '' then coalesce(par_inscr_produtor, '') = '' else par_inscr_produtor = :3 end) "
                                         "and (case when :4 = '' then coalesce(parierg, '') = '' else parierg = :5 end) "
                                         "and parcod <> :6 limit 1"),
                          {doc, doc, produtor.trimmed(), produtor.trimmed(), inscricao.trimmed(), inscricao.trimmed(), exceto});
}

// Takes the locks a save needs and must run inside its transaction, since both are released when
// that ends. A new customer has no row of its own to lock yet.
void TDMApoioCli::TravarParceiro(TDataSet &par, int parcod, bool inclusao)
{
    // The "|" between the parts keeps them apart in the lock key: "1" with "23" and "12" with "3"
    // would otherwise give the same text.
    const QString doc = texto(par, "parcnpjcpf"), ie = texto(par, "parierg"), produtor = texto(par, "par_inscr_produtor");
    if (!doc.isEmpty() || !ie.isEmpty() || !produtor.isEmpty()) {
        // two saves of one identity queue here; the second finds the first one's party
        ExecutarComando(QStringLiteral("select pg_advisory_xact_lock(17130, hashtext(:0))"), doc + QLatin1Char('|') + ie + QLatin1Char('|') + produtor);
        // The search must follow the lock. Made before it, two simultaneous saves could both find
        // nothing and both go on.
        if (ClienteDuplicado(doc, ie, produtor, parcod)) Recusar(par, "parcnpjcpf", QStringLiteral("Cliente já cadastrado!"));
    }
    // the customer's child rows are renumbered under its row's lock
    if (!inclusao) ExecutarComando(QStringLiteral("select cliparcod from cli where cliparcod = :0 for update"), parcod);
}

// ---------------------------------------------------------------- rules of the post

void TDMApoioCli::ValidarParceiro(TDataSet &par, bool /*inclusao*/)
{
    TDataSet &cli = QPapel;
    // Saving at the desk makes the party active, whatever its situation was before.
    definir(par, "parsit", QStringLiteral("A"));
    // Read before "*" is written into an empty field, so the rules below still see the document as
    // it was typed.
    const QString doc = texto(par, "parcnpjcpf");
    // Sales areas above 1 need a complete registration; area 1, or no area, goes straight to the
    // common rules further down.
    if (AreaVenda() > 1) {
        // The length chooses the message: up to 11 characters it speaks of a CPF, above that of a
        // CNPJ.
        if (!doc.isEmpty() && doc != SemDocumento && !ValidarCPFCNPJ(doc, u'A'))
            Recusar(par, "parcnpjcpf", doc.size() <= 11 ? QStringLiteral("CPF inválido!") : QStringLiteral("CNPJ inválido!"));
        // The inscription is checked by the rules of the state of the registration municipality,
        // so that code has to be read from par first.
        const QString uf =
            ValorTexto(SelecionarValor(QStringLiteral("select munufsigla from mun where muncod = :0"), par.campo(QStringLiteral("parmuncod")).inteiro()))
                .trimmed();
        if (InscricaoEstadualInvalida(texto(par, "parierg"), uf))
            Recusar(par, "parierg", QStringLiteral("Inscrição Estadual Inválida para o estado ") + uf);
        if (vazio(par, "parfan")) Recusar(par, "parfan", QStringLiteral("INFORME O NOME FANTASIA DO CLIENTE!"));
        if (semCodigo(cli, "climuncodent")) Recusar(cli, "climuncodent", QStringLiteral("INFORME O MUNICÍPIO DO ENDEREÇO DE ENTREGA DO CLIENTE!"));
        if (semCodigo(cli, "climuncodcob")) Recusar(cli, "climuncodcob", QStringLiteral("INFORME O MUNICÍPIO DO ENDEREÇO DE COBRANÇA DO CLIENTE!"));
        if (semCodigo(cli, "cliracod")) Recusar(cli, "cliracod", QStringLiteral("INFORME O RAMO DE ATIVIDADE DO CLIENTE!"));
        // The address is checked as a group and the refusal points to the street, even when just
        // the postcode is missing.
        if (vazio(par, "parrua") || vazio(par, "parbai") || vazio(par, "parcep") || semCodigo(par, "parmuncod"))
            Recusar(par, "parrua", QStringLiteral("COMPLETE O ENDEREÇO DO CLIENTE!"));
        if (vazio(cli, "cliruaent") || vazio(cli, "clibaient") || vazio(cli, "clicepent") || semCodigo(cli, "climuncodent"))
            Recusar(cli, "cliruaent", QStringLiteral("COMPLETE O ENDEREÇO DE ENTREGA DO CLIENTE!"));
        // Same rule for the billing address. CopiarEnderecoEntrega fills all four of these fields
        // when the delivery address is complete.
        if (vazio(cli, "cliruacob") || vazio(cli, "clibaicob") || vazio(cli, "clicepcob") || semCodigo(cli, "climuncodcob"))
            Recusar(cli, "cliruacob", QStringLiteral("COMPLETE O ENDEREÇO DE COBRANÇA DO CLIENTE!"));
    }
    // a party without a document is written with "*"
    if (doc.isEmpty()) definir(par, "parcnpjcpf", SemDocumento);
    // Repeats the test of TravarParceiro here, with the party's own code left out so that an
    // alteration does not collide with itself.
    if (ClienteDuplicado(doc, texto(par, "parierg"), texto(par, "par_inscr_produtor"), par.campo(QStringLiteral("parcod")).inteiro()))
        Recusar(par, "parcnpjcpf", QStringLiteral("Cliente já cadastrado!"));
    // From here on the rules hold for every sales area, so a prospect needs at least a name, a
    // telephone and a municipality.
    if (vazio(par, "pardes")) Recusar(par, "pardes", QStringLiteral("INFORME A RAZÃO SOCIAL OU NOME DO CLIENTE!"));
    if (vazio(par, "parfone")) Recusar(par, "parfone", QStringLiteral("INFORME O TELEFONE DO CLIENTE!"));
    if (semCodigo(par, "parmuncod")) Recusar(par, "parmuncod", QStringLiteral("INFORME O MUNICÍPIO DO CLIENTE!"));
    // A document of up to 11 characters, an empty one included, is treated as a person's. The
    // company's setting is queried just in that case, and the birth date is required when it is
    // 'S'.
    if (doc.size() <= 11
        && ValorTexto(SelecionarValor(QStringLiteral("select conf_clidtnasc_required from conf where confempparcod=:0"), EmpresaAtual)).trimmed()
               == QLatin1String("S")
        && cli.campo(QStringLiteral("clidnasc")).nulo())
        Recusar(cli, "clidnasc", QStringLiteral("Informe a data de nascimento."));
    // the row being typed in either reference grid is posted with its own checks
    for (TDataSet *ds : {&Filhos.QueryCliR, &Filhos.QueryCliBan})
        if (ds->editando()) ds->gravar();
}

// Completes the role before it is written: locality, seller and the marks of who saved it and
// when.
void TDMApoioCli::ValidarPapel(TDataSet &cli, bool inclusao)
{
    // the locality named like the state of the registration municipality
    TCampo &localidade = cli.campo(QStringLiteral("cliloccod"));
    // A locality already chosen is kept. If several bear the state's name, the one with the lowest
    // loccod is taken.
    if (localidade.nulo() || localidade.inteiro() <= 0)
        localidade.definirValor(ValorInteiro(SelecionarValor(
            QStringLiteral("select loccod from mun join uf on muncod=:0 and munufsigla=ufsigla join loc on ufdes=locdes order by loccod limit 1"),
            QPar.campo(QStringLiteral("parmuncod")).inteiro())));
    TCampo &vendedor = cli.campo(QStringLiteral("clircaparcod"));
    // A customer who has a seller passes to the order's seller, if there is one; a customer
    // without one gets the logged-in user. With VendedorPedido 30 and user 45, a stored seller 12
    // becomes 30, while an empty one becomes 45.
    if (!vendedor.nulo() && vendedor.inteiro() > 0) {
        if (VendedorPedido > 0) definir(cli, "clircaparcod", VendedorPedido);
    } else if (ParceiroUsuarioLogado > 0) {
        vendedor.definirValor(ParceiroUsuarioLogado);
    }
    // The server's time is used, so the marks do not depend on the clock of the workstation.
    const QDateTime agora = DataHoraServidor();
    // Registration and alteration have separate fields; an alteration leaves the author and date
    // of the registration untouched.
    if (inclusao) {
        definir(cli, "cli_fun_cad", ParceiroUsuarioLogado);
        definir(cli, "cli_dt_cad", agora);
    } else {
        definir(cli, "cli_fun_alt", ParceiroUsuarioLogado);
        definir(cli, "cli_dt_alt", agora);
    }
}

void TDMApoioCli::AposGravar(int parcod, bool inclusao)
{
    // The inherited step is run for alterations only; after a new registration nothing further
    // happens here.
    if (!inclusao) TDMCli::AposGravar(parcod, inclusao);
}

// ---------------------------------------------------------------- addresses

void TDMApoioCli::CopiarEnderecoCadastro()
{
    if (!QPapel.editando()) return;
    const struct {
        const char *destino, *origem;
    } copias[] = {{"cliruaent", "parrua"},       {"clibaient", "parbai"},   {"clicepent", "parcep"},
                  {"climuncodent", "parmuncod"}, {"clifoneent", "parfone"}, {"clifaxent", "parfax"}};
    // Copies each value as it is, empty ones too, so a blank registration field also clears the
    // delivery field.
    for (const auto &c : copias) definir(QPapel, c.destino, QPar.campo(QString::fromLatin1(c.origem)).valor());
}

void TDMApoioCli::CopiarEnderecoEntrega()
{
    if (!QPapel.editando()) return;
    const struct {
        const char *destino, *origem;
    } copias[] = {{"cliruacob", "cliruaent"},       {"clibaicob", "clibaient"},   {"clicepcob", "clicepent"},
                  {"climuncodcob", "climuncodent"}, {"clifonecob", "clifoneent"}, {"clifaxcob", "clifaxent"}};
    // The source is the delivery address in the same record. To carry the registration address
    // through to billing, CopiarEnderecoCadastro has to run first.
    for (const auto &c : copias) definir(QPapel, c.destino, QPapel.campo(QString::fromLatin1(c.origem)).valor());
}

// ---------------------------------------------------------------- references

void TDMApoioCli::IncluirReferencia(const QString &tipo, const QString &contato, const QString &fone, const QString &celular, const QString &email)
{
    if (!QPar.editando()) return;
    TDataSet &r = Filhos.QueryCliR;
    const QString t = tipo.trimmed().left(1).toUpper();
    // A half-typed row in the grid is thrown away, so that it is not posted together with the new
    // one.
    if (r.editando()) r.cancelar();
    r.acrescentar();
    try {
        definir(r, "clircliparcod", Codigo());
        // The type is not tested here; an empty or unknown letter is refused by ValidarReferencia
        // when the row is posted.
        definir(r, "clirtipo", t);
        // Texts are cut to a fixed length without notice: a contact of 45 characters keeps its
        // first 40.
        definir(r, "clircontato", contato.trimmed().toUpper().left(40));
        definir(r, "clirfone", fone.trimmed().left(15));
        definir(r, "clircel", celular.trimmed().left(15));
        definir(r, "cliremail", email.trimmed().toLower().left(50));
        r.gravar();
    } catch (...) {
        // A refused post would leave the grid with an unfinished row, so the row is cancelled and
        // the error passed on for the caller to show.
        r.cancelar();
        throw;
    }
}

void TDMApoioCli::ExcluirReferencia()
{
    // An inactive or empty grid has no current row to delete, so the request is ignored.
    if (!QPar.editando() || !Filhos.QueryCliR.ativo() || Filhos.QueryCliR.vazio()) return;
    Filhos.QueryCliR.excluir();
}

void TDMApoioCli::IncluirBanco(int banco, const QString &agencia, const QString &conta, const QString &fone, const QString &contato)
{
    if (!QPar.editando()) return;
    TDataSet &b = Filhos.QueryCliBan;
    if (b.editando()) b.cancelar();
    b.acrescentar();
    try {
        definir(b, "clibanid", 0);
        definir(b, "clibancliparcod", Codigo());
        // A bank code of 0 or less is written as null, and ValidarBanco then refuses the row with
        // its own message.
        definir(b, "clibanbancod", banco > 0 ? QVariant(banco) : QVariant());
        definir(b, "clibanag", agencia.trimmed().left(10));
        definir(b, "clibancc", conta.trimmed().left(10));
        definir(b, "clibanfone", fone.trimmed().left(15));
        definir(b, "clibancontato", contato.trimmed().toUpper().left(40));
        b.gravar();
    } catch (...) {
        // As with the references, a refusal leaves no unfinished row behind and still reaches the
        // caller.
        b.cancelar();
        throw;
    }
}

void TDMApoioCli::ExcluirBanco()
{
    // Outside an edit the request ends here quietly, before the grid's own guard would abort it.
    if (!QPar.editando() || !Filhos.QueryCliBan.ativo() || Filhos.QueryCliBan.vazio()) return;
    Filhos.QueryCliBan.excluir();
}
