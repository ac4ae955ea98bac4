// The rules of the customer's child registers: what each panel checks and how a row is added,
// changed or removed in its cached dataset.
#include "registers/parties/customers/FilhosCliente.h"

#include "framework/db/AcessoServidor.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/data/ErroDataSet.h"
#include "framework/core/Excecao.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "framework/text/TratamentoTexto.h"

namespace {

const QString kFormatoValor = QStringLiteral("#,##0.00");
// Shared by the check made when a book is typed and the one made over the whole list.
const QString kLivroIndisponivel = QStringLiteral("o livro selecionado não esta disponível para a empresa");

// Stops a save with an error that points at the offending field, so whoever catches it can tell
// which one was refused. The exception keeps the field's address, so the dataset has to outlive
// it. As it never returns, callers need no else after it.
[[noreturn]] void recusar(TDataSet &ds, const char *campo, const QString &mensagem)
{
    throw ErroDataSet(mensagem, &ds.campo(QString::fromLatin1(campo)));
}

// A typed code: its digits as a number, 0 when there are none.
int codigo(const QString &texto)
{
    const QString d = ApenasNumeros(texto);
    // The cut to nine digits keeps the number within int: "12345678901" gives 123456789, while the
    // whole number would overflow and toInt would return 0.
    return d.isEmpty() ? 0 : d.left(9).toInt();
}

// Finds a row by a numeric key and leaves the cursor on it, which the save methods rely on to
// change that row. The key is cut to nine digits exactly as in codigo, so the number searched for
// and the number stored agree.
bool localizarInteiro(TDataSet &ds, const char *campo, const QString &texto)
{
    const QString d = ApenasNumeros(texto);
    if (d.isEmpty() || !ds.ativo() || ds.vazio()) return false;
    // Moving to another row needs the dataset out of editing; the unsaved changes are dropped. The
    // early return above comes first, so a text without digits leaves a pending edit as it was.
    if (ds.editando()) ds.cancelar();
    return ds.localizar(QString::fromLatin1(campo), d.left(9).toInt());
}

// Adds a text column whose value is the description found by running sql with the row's code as
// :0. It assigns the dataset's single aoCalcularCampos handler, so a second call on the same
// dataset would replace the first column's calculation.
void calcular(TDataSet &ds, const char *calculado, const char *codigo, const char *sql)
{
    ds.adicionarCampoCalculado(QString::fromLatin1(calculado), TipoCampo::Texto, 254);
    // The three pointers are copied, not the texts, and are read long after this call returns.
    // They must therefore point to string literals, as all the callers here pass.
    ds.aoCalcularCampos = [calculado, codigo, sql](TDataSet &d) {
        const TCampo &c = d.campo(QString::fromLatin1(codigo));
        // A null code gives an empty description without running a query.
        d.campo(QString::fromLatin1(calculado))
            .definirValor(c.nulo() ? QString() : ValorTexto(SelecionarValor(QString::fromUtf8(sql), c.valor())).trimmed());
    };
}

} // namespace

// ---------------------------------------------------------------- datasets

void TFilhosCliente::definirReferencias()
{
    QueryCliR.definirCampo(QStringLiteral("clircod")).definirRotulo(QStringLiteral("Cod"));
    QueryCliR.definirCampo(QStringLiteral("clirtipo")).definirRotulo(QStringLiteral("Tipo")).definirTamanho(1);
    QueryCliR.definirCampo(QStringLiteral("clircontato")).definirRotulo(QStringLiteral("Contato")).definirTamanho(40);
    QueryCliR.definirCampo(QStringLiteral("clirfone")).definirRotulo(QStringLiteral("Fone")).definirTamanho(15);
    QueryCliR.definirCampo(QStringLiteral("clircel")).definirRotulo(QStringLiteral("Celular")).definirTamanho(15);
    QueryCliR.definirCampo(QStringLiteral("cliremail")).definirRotulo(QStringLiteral("e-mail")).definirTamanho(50);
    QueryCliR.definirCampo(QStringLiteral("clirlocal")).definirRotulo(QStringLiteral("Local")).definirTamanho(254);
    QueryCliR.definirCampo(QStringLiteral("clir_cli_desde")).definirRotulo(QStringLiteral("Cliente Desde"));
    for (const char *c : {"clir_maior_compra", "clir_limite_credito", "clir_media_atraso"})
        QueryCliR.definirCampo(QString::fromLatin1(c)).definirFormatoExibicao(kFormatoValor);
    // The handler holds this rather than a copy of the customer's code, so each new row gets the
    // value m_cliente has at that moment. The 0 in clircod is provisional, as renumerarReferencias
    // sets the numbers after a save.
    QueryCliR.aoNovoRegistro = [this](TDataSet &ds) {
        ds.campo(QStringLiteral("clircliparcod")).definirValor(m_cliente);
        ds.campo(QStringLiteral("clircod")).definirValor(0);
    };
}

void TFilhosCliente::definirBancos()
{
    QueryCliBan.definirCampo(QStringLiteral("clibanbancod")).definirRotulo(QStringLiteral("Banco"));
    QueryCliBan.definirCampo(QStringLiteral("clibanag")).definirRotulo(QStringLiteral("Agência")).definirTamanho(10);
    QueryCliBan.definirCampo(QStringLiteral("clibancc")).definirRotulo(QStringLiteral("Conta Corrente")).definirTamanho(10);
    QueryCliBan.definirCampo(QStringLiteral("clibanid")).definirRotulo(QStringLiteral("ID"));
    calcular(QueryCliBan, "CliBanDes", "clibanbancod", "select bandes from ban where bancod=:0");
    // As with references, the owner is read when the row is created, not when the handler is set
    // up.
    QueryCliBan.aoNovoRegistro = [this](TDataSet &ds) {
        ds.campo(QStringLiteral("clibancliparcod")).definirValor(m_cliente);
        ds.campo(QStringLiteral("clibanid")).definirValor(0);
    };
}

void TFilhosCliente::definirDemais()
{
    QueryCliPCred.definirCampo(QStringLiteral("clipcredobs")).definirRotulo(QStringLiteral("Observação")).definirTamanho(254);
    calcular(QueryCliPCred, "CliPCredDes", "clipcredpcredcod", "select pcreddes from pcred where pcredcod=:0");
    QueryCliSoc.definirCampo(QStringLiteral("clisoccpf")).definirRotulo(QStringLiteral("CPF")).definirTamanho(11);
    QueryCliSoc.definirCampo(QStringLiteral("clisocdes")).definirRotulo(QStringLiteral("Nome")).definirTamanho(40);
    QueryCliSoc.definirCampo(QStringLiteral("clisocdnasc")).definirRotulo(QStringLiteral("Nascimento"));
    QueryCliTC.definirCampo(QStringLiteral("clitctccod")).definirRotulo(QStringLiteral("Código")).definirObrigatorio(true);
    QueryCliTC.definirCampo(QStringLiteral("clitcseq")).definirRotulo(QStringLiteral("seq."));
    calcular(QueryCliTC, "CliTCTCDes", "clitctccod", "select tcdes from tc where tccod=:0");
    QueryCliRCA.definirCampo(QStringLiteral("clircarcaparcod")).definirRotulo(QStringLiteral("Código"));
    calcular(QueryCliRCA, "CliRCAParDes", "clircarcaparcod", "select pardes from par where parcod=:0");
    QCliPlPg.definirCampo(QStringLiteral("cliplpgplpgcod")).definirRotulo(QStringLiteral("Plano"));
    calcular(QCliPlPg, "CliPlPgDes", "cliplpgplpgcod", "select plpgdes from plpg where plpgcod=:0");
}

void TFilhosCliente::definirLivros()
{
    QCliLP.definirCampo(QStringLiteral("empparcod")).definirRotulo(QStringLiteral("Empresa"));
    QCliLP.definirCampo(QStringLiteral("parfan")).definirRotulo(QStringLiteral("Fantasia"));
    QCliLP.definirCampo(QStringLiteral("lpcod")).definirRotulo(QStringLiteral("Livro"));
    QCliLP.definirCampo(QStringLiteral("lpdes")).definirRotulo(QStringLiteral("Descrição"));
    QCliLP.definirCampo(QStringLiteral("lpuf")).definirRotulo(QStringLiteral("UF"));
    QCliLP.definirCampo(QStringLiteral("presente")).definirVisivel(false);
    TCampo &livro = QCliLP.definirCampo(QStringLiteral("lpcod"));
    // a book is one of its company's, in the state of the delivery municipality
    livro.aoValidar = [this](TCampo &c) {
        // An emptied code passes, so a book can be taken off a company's line.
        if (c.nulo() || c.inteiro() <= 0) return;
        const int municipio = MunicipioEntrega();
        // The book's state is compared with that of the delivery municipality, so without one
        // there is nothing to check against. The user has already been told by the message, and
        // Abortar stops the change without carrying a second text.
        if (municipio <= 0) {
            MostrarMensagem(QStringLiteral("Primeiro selecione o município de entrega."), tmInformacao);
            throw Abortar();
        }
        // The arguments follow the placeholders: municipality, company of the current line, book.
        // A book of the right company but of another state gives no record and is refused.
        if (!ExisteRegistro(QStringLiteral("select lpcod from lp join mun on muncod = :0 and munufsigla = lpuf where lpempparcod = :1 and lpcod = :2"),
                            {municipio, QCliLP.campo(QStringLiteral("empparcod")).valor(), c.inteiro()}))
            throw ErroDataSet(kLivroIndisponivel, &c);
    };
    // Keeps the columns that depend on the book in step with it. Two selected columns come back as
    // a list, description first and state second.
    livro.aoMudar = [this](TCampo &c) {
        const int codigo = c.nulo() ? 0 : c.inteiro();
        // With no book the variant is invalid, its list is empty and value(0) and value(1) are
        // invalid too, so description and state are cleared instead of keeping those of the former
        // book.
        const QVariant d = codigo > 0 ? SelecionarValor(QStringLiteral("select lpdes, lpuf from lp where lpcod = :0"), codigo) : QVariant();
        const QVariantList v = d.toList();
        QCliLP.campo(QStringLiteral("lpdes")).definirValor(v.value(0));
        QCliLP.campo(QStringLiteral("lpuf")).definirValor(v.value(1));
        QCliLP.campo(QStringLiteral("presente")).definirValor(codigo > 0 ? QStringLiteral("S") : QStringLiteral("N"));
    };
}

void TFilhosCliente::definirEnderecos()
{
    struct Campo {
        const char *nome, *rotulo;
        int tamanho;
    };
    // Name, label and size of each visible address column; size 0 means that no size is set, as
    // for the numeric codes.
    static const Campo campos[] = {{"cliendseq", "Seq.", 0},        {"cliendtipo", "Tipo", 1},         {"cliendrua", "Rua", 60},
                                   {"cliendnro", "Número", 10},     {"cliendbai", "Bairro", 40},       {"cliendmuncod", "Município", 0},
                                   {"mundes", "Município", 0},      {"munufsigla", "UF", 0},           {"cliendcep", "CEP", 10},
                                   {"cliendfone", "Fone", 15},      {"cliendloccod", "Localidade", 0}, {"locdes", "Localidade", 0},
                                   {"cliendinstituicao", "Instituição", 120}, {"cliendinvestidor", "Investidor", 120}};
    for (const Campo &c : campos) {
        TCampo &f = QCliEnd.definirCampo(QString::fromLatin1(c.nome)).definirRotulo(QString::fromUtf8(c.rotulo));
        if (c.tamanho > 0) f.definirTamanho(c.tamanho);
    }
    QCliEnd.definirCampo(QStringLiteral("cliendcod")).definirVisivel(false);
    QCliEnd.definirCampo(QStringLiteral("cliendcliparcod")).definirVisivel(false);
    // Runs the address check before a row is posted to the cache, so an incomplete address is
    // refused whichever way the row was edited.
    QCliEnd.antesGravar = [](TDataSet &ds) {
        auto texto = [&ds](const char *c) { return ds.campo(QString::fromLatin1(c)).texto().trimmed(); };
        // A null number is read as 0, which the checks below refuse in the same way as a missing
        // one.
        auto numero = [&ds](const char *c) { return ds.campo(QString::fromLatin1(c)).nulo() ? 0 : ds.campo(QString::fromLatin1(c)).inteiro(); };
        ValidarEnderecoCliente(ds, numero("cliendseq"), texto("cliendtipo"), texto("cliendrua"), texto("cliendbai"), numero("cliendmuncod"),
                               numero("cliendloccod"));
    };
}

// Checks an address and throws at the first rule broken, in the order of the lines below. The
// values come as parameters, while ds serves just to name the field in the error, so values not
// yet written to the dataset can be checked too.
void ValidarEnderecoCliente(TDataSet &ds, int sequencia, const QString &tipo, const QString &rua, const QString &bairro, int municipio,
                            int localidade)
{
    auto exigir = [&ds](bool ok, const char *campo, const char *mensagem) {
        if (!ok) throw TExcecaoDataSet(QString::fromUtf8(mensagem), &ds.campo(QString::fromLatin1(campo)), false);
    };
    exigir(sequencia > 0, "cliendseq", "Informe a Sequencia");
    // The comparison is exact: a lower-case "e" or an empty type is refused.
    exigir(tipo == QLatin1String("E") || tipo == QLatin1String("C"), "cliendtipo", "Informe o Tipo");
    exigir(!rua.isEmpty(), "cliendrua", "Informe a Rua");
    exigir(!bairro.isEmpty(), "cliendbai", "Informe o Bairro");
    exigir(municipio > 0, "cliendmuncod", "Informe o Município");
    exigir(localidade > 0, "cliendloccod", "Informe a Localidade");
}

// ---------------------------------------------------------------- references

bool TFilhosCliente::LocalizarReferencia(const QString &numero) { return localizarInteiro(QueryCliR, "clircod", numero); }

// Saves a reference under the number typed, which serves to find an existing row and is not itself
// stored. The list is renumbered afterwards, so the number a new reference ends up with may differ
// from the one typed.
void TFilhosCliente::GravarReferencia(const QString &numero, const QVariantMap &valores)
{
    if (numero.trimmed().isEmpty()) recusar(QueryCliR, "clircod", QStringLiteral("Informe o número da referência."));
    QVariantMap v = valores;
    v.remove(QStringLiteral("clircod"));   // the number is the reference's position, not what was typed
    // The type can end up as just two values: "P" stays, and anything else, a missing one
    // included, becomes "C".
    v[QStringLiteral("clirtipo")] = v.value(QStringLiteral("clirtipo")).toString() == QLatin1String("P") ? QStringLiteral("P") : QStringLiteral("C");
    // The search runs while the arguments are evaluated and leaves the cursor on the row found;
    // its result tells gravarLinha whether to change that row or add one.
    gravarLinha(QueryCliR, LocalizarReferencia(numero), v);
    renumerarReferencias();
}

void TFilhosCliente::ExcluirReferencia()
{
    if (QueryCliR.vazio()) return;
    QueryCliR.excluir();
    // A removal leaves a gap in the numbers, and since the number is the reference's position it
    // has to be closed at once.
    renumerarReferencias();
}

void TFilhosCliente::renumerarReferencias() { RenumerarSequenciaDataSet(QueryCliR, QStringLiteral("clircod"), QStringLiteral("clirtipo")); }

// ---------------------------------------------------------------- banks, protections, partners

bool TFilhosCliente::LocalizarBanco(const QString &banco) { return localizarInteiro(QueryCliBan, "clibanbancod", banco); }

// Saves one bank account, with the bank code as key: a bank already listed has its row changed, so
// this path keeps at most one row per bank. The three required values are checked before the
// dataset is touched, so a refusal leaves the rows and any pending edit unchanged.
void TFilhosCliente::GravarBanco(const QString &banco, const QString &agencia, const QString &conta, const QString &fone,
                                 const QString &contato, const QString &observacao)
{
    // Catches an empty text, one without digits and a typed "0" alike, since codigo gives 0 for
    // all three.
    if (codigo(banco) <= 0) recusar(QueryCliBan, "clibanbancod", QStringLiteral("Informe o Banco."));
    if (agencia.trimmed().isEmpty()) recusar(QueryCliBan, "clibanag", QStringLiteral("Informe a Agência."));
    if (conta.trimmed().isEmpty()) recusar(QueryCliBan, "clibancc", QStringLiteral("Informe a Conta Corrente."));
    gravarLinha(QueryCliBan, LocalizarBanco(banco),
                {{QStringLiteral("clibanbancod"), codigo(banco)},
                 {QStringLiteral("clibanag"), agencia.trimmed()},
                 {QStringLiteral("clibancc"), conta.trimmed()},
                 {QStringLiteral("clibanfone"), fone.trimmed()},
                 {QStringLiteral("clibancontato"), contato.trimmed()},
                 {QStringLiteral("clibanobs"), observacao}});
}

bool TFilhosCliente::LocalizarProtecao(const QString &codigoTexto) { return localizarInteiro(QueryCliPCred, "clipcredpcredcod", codigoTexto); }

// Follows the same pattern as GravarBanco, with the protection's code as key: saving a listed code
// again replaces its observation.
void TFilhosCliente::GravarProtecao(const QString &codigoTexto, const QString &observacao)
{
    if (codigo(codigoTexto) <= 0) recusar(QueryCliPCred, "clipcredpcredcod", QStringLiteral("Informe o Código."));
    gravarLinha(QueryCliPCred, LocalizarProtecao(codigoTexto),
                {{QStringLiteral("clipcredpcredcod"), codigo(codigoTexto)}, {QStringLiteral("clipcredobs"), observacao.trimmed()}});
}

// Searches by the CPF's digits as text, not through localizarInteiro: eleven digits would be cut
// to nine there, and leading zeros would be lost. "012.345.678-90" is looked up as "01234567890".
bool TFilhosCliente::LocalizarSocio(const QString &cpf)
{
    const QString d = ApenasNumeros(cpf);
    if (d.isEmpty() || QueryCliSoc.vazio()) return false;
    if (QueryCliSoc.editando()) QueryCliSoc.cancelar();
    return QueryCliSoc.localizar(QStringLiteral("clisoccpf"), d);
}

// Checks the partner in three steps, CPF present, CPF valid, name present, so that the message
// tells a missing CPF from a wrong one. The digits alone are stored, in the form LocalizarSocio
// compares.
void TFilhosCliente::GravarSocio(const QString &cpf, const QString &nome, const QDate &nascimento)
{
    const QString d = ApenasNumeros(cpf);
    if (d.isEmpty()) recusar(QueryCliSoc, "clisoccpf", QStringLiteral("Informe o CPF do Sócio."));
    if (!ValidarCPFCNPJ(cpf, u'F')) recusar(QueryCliSoc, "clisoccpf", QStringLiteral("Informe CPF válido."));
    if (nome.trimmed().isEmpty()) recusar(QueryCliSoc, "clisocdes", QStringLiteral("Informe o nome do Sócio."));
    // The birth date is optional: an invalid date is stored as null rather than refused.
    gravarLinha(QueryCliSoc, LocalizarSocio(d),
                {{QStringLiteral("clisoccpf"), d},
                 {QStringLiteral("clisocdes"), nome.trimmed()},
                 {QStringLiteral("clisocdnasc"), nascimento.isValid() ? QVariant(nascimento) : QVariant()}});
}

// ---------------------------------------------------------------- charge types

bool TFilhosCliente::LocalizarTipoCobranca(const QString &codigoTexto) { return localizarInteiro(QueryCliTC, "clitctccod", codigoTexto); }

// Puts a charge type at the wanted sequence and makes room by shifting the row that holds it. With
// A=1, B=2, C=3, saving C at 2 finds the earlier sequence 3, moves B to 3 and gives A, C, B;
// saving A at 2 moves B to 1 and gives B, A, C. The renumbering at the end works on the sequences
// left by these steps.
void TFilhosCliente::GravarTipoCobranca(const QString &codigoTexto, const QString &sequenciaTexto)
{
    const int tipo = codigo(codigoTexto);
    const int sequencia = codigo(sequenciaTexto);
    if (tipo <= 0) recusar(QueryCliTC, "clitctccod", QStringLiteral("Informe o código."));
    if (sequencia <= 0) recusar(QueryCliTC, "clitcseq", QStringLiteral("Informe a sequência."));
    // Done here as well as in localizarInteiro, because that function returns before its own
    // cancel when the dataset is empty.
    if (QueryCliTC.editando()) QueryCliTC.cancelar();
    // These two are references to the dataset's fields, not copies of values: after each move of
    // the cursor they read the row it stands on.
    const TCampo &seq = QueryCliTC.campo(QStringLiteral("clitcseq"));
    const TCampo &tc = QueryCliTC.campo(QStringLiteral("clitctccod"));
    // Has to be read before the loop moves the cursor; 0 stands for a code that is not listed yet.
    const int anterior = LocalizarTipoCobranca(codigoTexto) ? seq.inteiro() : 0;
    // the row holding the sequence moves one place towards where the code comes from
    for (int i = 0; i < QueryCliTC.quantidadeRegistros(); ++i) {
        QueryCliTC.irParaPosicao(i);
        // The code's own row is passed over, since it may already hold the wanted sequence when it
        // is saved unchanged.
        if (tc.inteiro() == tipo || seq.inteiro() != sequencia) continue;
        QueryCliTC.editar();
        QueryCliTC.campo(QStringLiteral("clitcseq")).definirValor(sequencia < anterior ? sequencia + 1 : sequencia - 1);
        QueryCliTC.gravar();
        // One row is shifted at most, and the loop ends before it could meet the row again with
        // its new number.
        break;
    }
    // The search is repeated because the loop has left the cursor on another row; with the earlier
    // result gravarLinha could write over the wrong charge type.
    gravarLinha(QueryCliTC, LocalizarTipoCobranca(codigoTexto), {{QStringLiteral("clitctccod"), tipo}, {QStringLiteral("clitcseq"), sequencia}});
    renumerarTiposCobranca();
}

void TFilhosCliente::ExcluirTipoCobranca()
{
    // With no rows there is nothing under the cursor to remove.
    if (QueryCliTC.vazio()) return;
    QueryCliTC.excluir();
    renumerarTiposCobranca();
}

void TFilhosCliente::renumerarTiposCobranca() { RenumerarSequenciaDataSet(QueryCliTC, QStringLiteral("clitcseq"), QStringLiteral("clitcseq")); }

// ---------------------------------------------------------------- representatives, plans

bool TFilhosCliente::AlternarVendedorAlternativo(int rca)
{
    // The result tells whether the list was changed: false for a code of 0 or less, a closed
    // dataset, or a removal the user declined.
    if (rca <= 0 || !QueryCliRCA.ativo()) return false;
    if (QueryCliRCA.editando()) QueryCliRCA.cancelar();
    // The search also places the cursor on the row that the removal below acts on.
    if (!QueryCliRCA.vazio() && QueryCliRCA.localizar(QStringLiteral("clircarcaparcod"), rca)) {
        if (MostrarMensagem(QStringLiteral("R.C.A. alternativo já cadastrado. Deseja excluí-lo?"), tmConfirmacao) != mrYes) return false;
        QueryCliRCA.excluir();
        return true;
    }
    gravarLinha(QueryCliRCA, false, {{QStringLiteral("clircarcaparcod"), rca}});
    return true;
}

bool TFilhosCliente::LocalizarPlanoEspecial(const QString &codigoTexto) { return localizarInteiro(QCliPlPg, "cliplpgplpgcod", codigoTexto); }

// Records a special plan together with who saved it and when. The plan's code is its whole
// content, so saving one already listed sends no code, just the user, the time and the text of the
// change; a new one gets the code and the registration fields instead.
void TFilhosCliente::GravarPlanoEspecial(const QString &codigoTexto)
{
    const int plano = codigo(codigoTexto);
    if (plano <= 0) recusar(QCliPlPg, "cliplpgplpgcod", QStringLiteral("Informe o plano de pagamento."));
    // The time comes from the server, so rows saved at different workstations share one clock.
    const QDateTime agora = DataHoraServidor();
    if (LocalizarPlanoEspecial(codigoTexto))
        gravarLinha(QCliPlPg, true,
                    {{QStringLiteral("cliplpgaltusuparcod"), ParceiroUsuarioLogado},
                     {QStringLiteral("cliplpgalthorario"), agora},
                     {QStringLiteral("cliplpgacao"), QStringLiteral("Alteracao de plano")}});
    else
        gravarLinha(QCliPlPg, false,
                    {{QStringLiteral("cliplpgplpgcod"), plano},
                     {QStringLiteral("cliplpgcadusuparcod"), ParceiroUsuarioLogado},
                     {QStringLiteral("cliplpgcadhorario"), agora},
                     {QStringLiteral("cliplpgacao"), QStringLiteral("Insercao de plano")}});
}

// ---------------------------------------------------------------- price books

int TFilhosCliente::MunicipioEntrega() const
{
    // Gives 0 when there is no municipality to speak of: customer dataset closed, no row, or a
    // null field. A customer being inserted may still have an empty dataset, yet its field can be
    // read, hence the test of editando.
    if (!m_cli.ativo() || (m_cli.vazio() && !m_cli.editando())) return 0;
    const TCampo &c = m_cli.campo(QStringLiteral("climuncodent"));
    return c.nulo() ? 0 : c.inteiro();
}

// Builds the statement for the list of books, with the same company and state conditions as the
// check on lpcod, so what the list offers passes that check. The typed text stays as :0, and the
// code is cast to text so that Like can match part of it.
QString TFilhosCliente::SQLListaLivro(int empresa) const
{
    // both numbers are the program's own integers
    return QStringLiteral("select lpcod as Código,lpdes as Descrição,lpuf as UF from lp join mun on muncod = %1 and munufsigla = lpuf "
                          "where lpempparcod = %2 and cast(lpcod as varchar(254)) Like :0 order by lpcod")
        .arg(MunicipioEntrega())
        .arg(empresa);
}

// Checks again that each book in the list still belongs to its line's company, throwing at the
// first that does not. Unlike the check made on typing, it does not look at the state.
void TFilhosCliente::ValidarDisponibilidadeLivros()
{
    if (!QCliLP.ativo()) return;
    // A line still being edited is posted first, so that the loop reads the book just chosen.
    if (QCliLP.editando()) QCliLP.gravar();
    for (int i = 0; i < QCliLP.quantidadeRegistros(); ++i) {
        const int livro = ValorInteiro(QCliLP.valorNaPosicao(i, QCliLP.campo(QStringLiteral("lpcod"))));
        if (livro <= 0) continue;
        const QVariant empresa = QCliLP.valorNaPosicao(i, QCliLP.campo(QStringLiteral("empparcod")));
        if (!ExisteRegistro(QStringLiteral("select lpcod from lp where lpcod = :0 and lpempparcod = :1"), {livro, empresa})) {
            // Rows are read by position without moving the cursor; it moves just for a refusal, to
            // leave the user on the line at fault.
            QCliLP.irParaPosicao(i);
            throw ErroDataSet(kLivroIndisponivel, &QCliLP.campo(QStringLiteral("lpcod")));
        }
    }
}

// Checks the books against the state where the customer is registered, after their availability
// has been confirmed. The typing check uses the delivery municipality, so a customer registered in
// one state and served in another can pass there and be refused here.
void TFilhosCliente::ValidarLivros(TCampo &campoLivroCliente)
{
    ValidarDisponibilidadeLivros();
    if (!QCliLP.ativo()) return;
    const QString ufCadastro =
        ValorTexto(SelecionarValor(QStringLiteral("select munufsigla from mun where muncod = :0"), m_par.campo(QStringLiteral("parmuncod")).valor()))
            .trimmed();
    for (int i = 0; i < QCliLP.quantidadeRegistros(); ++i) {
        const int livro = ValorInteiro(QCliLP.valorNaPosicao(i, QCliLP.campo(QStringLiteral("lpcod"))));
        if (livro <= 0) continue;
        const QVariantList lp = SelecionarValor(QStringLiteral("select lpdes, lpuf from lp where lpcod = :0"), livro).toList();
        const QString ufLivro = ValorTexto(lp.value(1)).trimmed();
        // A book without a state fits any customer. A book of SP for a customer registered in RJ
        // goes on to the error.
        if (ufLivro.isEmpty() || ufLivro == ufCadastro) continue;
        QCliLP.irParaPosicao(i);
        // The error names the field given by the caller, not the one in the list of books, so the
        // caller decides where it is shown.
        throw TExcecaoDataSet(QStringLiteral("A UF do Livro é diferente da UF de cadastro.\r\nLivro      : ") + ValorTexto(lp.value(0)).trimmed() +
                                  QStringLiteral("\r\n") + QStringLiteral("UF Livro   : ") + ufLivro + QStringLiteral("\r\n") +
                                  QStringLiteral("UF Cadastro: ") + ufCadastro,
                              &campoLivroCliente, false);
    }
}
