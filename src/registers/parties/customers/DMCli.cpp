/*
 * Keeps one customer record under the party module TDataModuleParceiro, with the shared party data
 * in QPar, the customer columns in QPapel and the child tables in Filhos. Alterar takes a
 * per-customer edit lock in the database and remembers it in m_travado; cancelling, a completed
 * save or the destructor gives it up. On a save, ValidarParceiro and ValidarPapel fill in derived
 * values and raise on broken rules, GravarDependentes writes the log, the child tables and the
 * lock release, and AposGravar forgets the lock. AposAbrir stores a snapshot of the managerial
 * values, which the save later compares to decide whether a log row is due. Address helpers serve
 * the commercial, delivery and billing addresses through one column map.
 */
#include "registers/parties/customers/DMCli.h"
#include "registers/parties/customers/ExclusaoFilhosCliente.h"

#include "framework/db/AcessoServidor.h"
#include "framework/data/CamposObrigatorios.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/documents/InscricaoEstadual.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/Sessao.h"
#include "framework/text/TratamentoTexto.h"
#include "registers/parties/party/DocumentoParceiro.h"
#include "registers/parties/customers/EdicaoCliente.h"
#include "shell/ModeloPrivAcaoUsuario.h"

namespace {

TPapelParceiro papelCliente()
{
    return {QStringLiteral("cli"), QStringLiteral("cliparcod"), QStringLiteral("o Cliente"), TRegraDocumento::CPFouCNPJ, false, true};
}

// The column name is concatenated into the statement, so callers must pass literals, while the
// company code is bound. Each call runs a query; nothing is cached, so a changed setting is seen
// at the next check.
QString confEmpresa(const QString &coluna)
{
    // the column names are the program's own
    return ValorTexto(SelecionarValor(QStringLiteral("select ") + coluna + QStringLiteral(" from conf where confempparcod =:0"), EmpresaAtual))
        .trimmed();
}

// A field holding just spaces counts as empty, so typing blanks does not satisfy a rule built on
// this.
bool vazio(const TCampo &c) { return c.nulo() || c.texto().trimmed().isEmpty(); }

// Raises with the field attached when the condition is false. The condition is an ordinary
// argument, so a query inside it has already run by the time this is entered; callers therefore
// put the blank check in an earlier, separate call.
void obrigar(TCampo &c, bool condicao, const QString &mensagem)
{
    if (!condicao) throw TExcecaoDataSet(mensagem, &c, true);
}

// Joins area code and number into one text: "11" and "33334444" give "1133334444". Without a
// number the result is empty even if the area code is filled, so a lone area code is not copied as
// a phone.
QString fone(const TDataSet &par, const char *ddd, const char *numero)
{
    const QString n = par.campo(QString::fromLatin1(numero)).texto().trimmed();
    return n.isEmpty() ? QString() : par.campo(QString::fromLatin1(ddd)).texto().trimmed() + n;
}

} // namespace

TDMCli::TDMCli(QObject *dono) : TDataModuleParceiro(dono, papelCliente())
{
    QPar.definirCampo(QStringLiteral("parcnpjcpf")).definirObrigatorio(true);
    QPar.definirCampo(QStringLiteral("parierg")).definirObrigatorio(true);
    for (const char *c : {"parrua", "parbai", "parcep", "pardddfone", "parfone", "parpaiscod"})
        QPar.definirCampo(QString::fromLatin1(c)).definirObrigatorio(true);
    QPar.definirCampo(QStringLiteral("pardddfone")).definirRotulo(QStringLiteral("DDD"));

    // One row per customer column: its label, whether it must be filled, and the page number
    // stored as the field's tag.
    struct Campo {
        const char *nome, *rotulo;
        bool obrigatorio;
        int pagina;
    };
    static const Campo campos[] = {
        {"clista", "Status", true, 0},
        {"cliruaent", "Endereço de Entrega", true, 1},
        {"clibaient", "Bairro de Entrega", true, 1},
        {"climuncodent", "Município de Entrega", true, 1},
        {"cli_ie_ent", "Insc. Est. P/Endereço de Entrega", true, 1},
        {"cliruacob", "Endereço de Cobrança", true, 1},
        {"clibaicob", "Bairro de Cobrança", true, 1},
        {"climuncodcob", "Município de Cobrança", true, 1},
        {"clicontcob", "Contato Cobrança", true, 1},
        {"cliracod", "Ramo de Atividade", true, 0},
        {"cliloccod", "Localidade", true, 3},
        {"clilpcod", "Livro de Preços", false, 3},
        {"cli_plano_pagamento", "Plano de Pagamento", false, 4},
        {"cli_perc_bon_troca_pv", "% Bonif/Troca por Pedido", false, 4},
        {"clidiavenc", "Dia de Vencimento", false, 4},
        {"clilim", "Limite de Crédito", false, 4},
        {"clipz", "Prazo Máximo p/ Venda", false, 4},
        {"cliparcodm", "Matriz", false, 0},
        {"clidnasc", "Data de Nascimento", false, 0},
        {"clirespabasfunparcod", "Responsável pelo Abastecimento", false, 0},
    };
    // Labels carry accents and are read as UTF-8, whereas the column names are plain ASCII, for
    // which Latin-1 is enough.
    for (const Campo &c : campos)
        QPapel.definirCampo(QString::fromLatin1(c.nome))
            .definirRotulo(QString::fromUtf8(c.rotulo))
            .definirObrigatorio(c.obrigatorio)
            .definirTag(c.pagina);
    // written by other routines: read here, never written by this register
    QPapel.definirCampo(QStringLiteral("cliusuparcodalterando")).definirSomenteLeitura(true);
    // Read-only here applies to the dataset; the lock columns are still cleared by a direct update
    // in GravarDependentes.
    QPapel.definirCampo(QStringLiteral("clisessaoalterando")).definirSomenteLeitura(true);
    QPapel.definirCampo(QStringLiteral("clibeneficio")).definirSomenteLeitura(true);
    QPapel.definirCampo(QStringLiteral("clilim")).definirFormatoExibicao(QStringLiteral("#,##0.00"));

    // Each query looks for one row that still refers to the customer, and its message is the
    // reason given for the refusal. The limit of 1 is enough because existence is all that
    // matters.
    RecusarExclusaoSe(QStringLiteral("select cliparcodm from cli where clista = 'F' and cliparcodm=:0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Cliente possui filial (is)!"));
    RecusarExclusaoSe(QStringLiteral("select pvcod from pv where pvcliparcod=:0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Cliente está sendo utilizado em Pedidos de Venda!"));
    RecusarExclusaoSe(QStringLiteral("select cprcod from cpr where cprparcod=:0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Cliente está sendo utilizado em Contas a Pagar e a Receber!"));

    // a head office of some branch cannot become a branch itself
    QPapel.definirCampo(QStringLiteral("clista")).aoValidar = [this](TCampo &c) {
        // The check is skipped while a record is being restored and for a new customer, which no
        // branch can point to yet. The cheap tests come first, so the query in EhMatrizDeFilial
        // runs just when an existing customer is being set to "F".
        if (Restaurando() || c.texto() != QLatin1String("F") || QPapel.estado() != EstadoDataSet::Edicao || !EhMatrizDeFilial()) return;
        MostrarMensagem(QStringLiteral("Este cliente não pode ser filial, pois é matriz de outro cliente."), tmInformacao);
        throw Abortar();
    };

    // The log rule asks through this callback whether the charge types changed, so it does not
    // depend on Filhos directly.
    TiposCobrancaAlterados = [this] { return Filhos.TiposCobrancaAlterados(); };
    PodeAlterarDadosGerenciais = ModeloPrivAcaoUsuario::AlterarDadoGerencialCliente();
    // The lock is held under the employee code of the logged user, or the party code when there is
    // no employee. Taking, releasing and clearing the lock all compare or pass this same value, so
    // it must not change while a lock is held.
    UsuarioEdicao = FuncionarioUsuarioLogado();
    if (UsuarioEdicao <= 0) UsuarioEdicao = ParceiroUsuarioLogado;
}

TDMCli::~TDMCli()
{
    // The handler captures this, so it is detached first and no later validation can call into a
    // module that is being destroyed.
    QPapel.definirCampo(QStringLiteral("clista")).aoValidar = nullptr;
    // An exception leaving a destructor would end the program, hence the catch of everything.
    try {
        LiberarEdicao();
    } catch (...) {
        // the connection may be gone at shutdown; the lock then stays as the database has it
    }
}

// ---------------------------------------------------------------- new, alter, cancel

void TDMCli::Incluir()
{
    // The repeat choice belongs to the record being typed; left over from the previous customer,
    // it would overwrite the new one's addresses at the save. The child tables are opened for code
    // 0 because the new customer has no code yet.
    Repeticao = TRepeticaoEndereco::Nenhuma;
    Filhos.Abrir(0);
    TDataModuleParceiro::Incluir();
}

void TDMCli::Alterar()
{
    // Without this test a second call during an edit would try to take the lock again.
    if (Editando() || !PossuiRegistro()) return;
    const int cliente = Codigo();
    if (UsuarioEdicao > 0) {
        // The result 0 means the lock was obtained. A positive value is the user who holds it and
        // is shown in the message; a negative one ends the method silently. In both of these cases
        // the record does not enter edit mode.
        const int dono = TravarEdicaoCliente(cliente, UsuarioEdicao);
        if (dono != 0) {
            if (dono > 0) MostrarMensagem(MensagemClienteEmEdicao(dono), tmInformacao);
            return;
        }
        // Set before the base class starts the edit, so that the catch below has a lock to release
        // if that fails.
        m_travado = cliente;
    }
    try {
        TDataModuleParceiro::Alterar();
    } catch (...) {
        // A failed start would otherwise leave the customer locked with nobody editing it. The
        // original exception is passed on after the release.
        LiberarEdicao();
        throw;
    }
}

void TDMCli::Cancelar()
{
    // The edit is undone first and the lock given up afterwards, so another user cannot start
    // editing while this one is still in edit mode. If the base call raises, the lock stays held.
    TDataModuleParceiro::Cancelar();
    LiberarEdicao();
}

void TDMCli::LiberarEdicao()
{
    // Calling this without a lock does nothing, so the cancel, the failed edit and the destructor
    // can all use it freely.
    if (m_travado <= 0) return;
    const int cliente = m_travado;
    // Cleared before the database call: if that call raises, a later call does not try the same
    // release again.
    m_travado = 0;
    LiberarEdicaoCliente(cliente, UsuarioEdicao);
}

// Starting values of a new customer: a head office ("M"), blocked from today, with no credit limit
// and 15 in clipz. The blocking date comes from the server, not from the workstation's clock. If
// no blocking note is typed, ValidarPapel supplies one at the save.
void TDMCli::NovoPapel(TDataSet &cli)
{
    auto definir = [&cli](const char *campo, const QVariant &valor) { cli.campo(QString::fromLatin1(campo)).definirValor(valor); };
    definir("clista", QStringLiteral("M"));
    definir("clibloq", QStringLiteral("S"));
    definir("clibloqauto", QStringLiteral("S"));
    definir("clibloqd", DataHoraServidor().date());
    definir("clilim", QVariant::fromValue(Decimal(0)));
    definir("clientsab", QStringLiteral("N"));
    definir("clipz", 15);
    definir("cli_simplesnacional", QStringLiteral("N"));
    definir("cliimprimeparcelasdanfe", QStringLiteral("S"));
    definir("cliimprimedatahorasaidadanfe", QStringLiteral("S"));
    definir("cli_usa_multa_remessa", QStringLiteral("S"));
}

// ---------------------------------------------------------------- address repeat, warnings

void TDMCli::AplicarRepeticaoEndereco()
{
    // Runs again at each save through ValidarParceiro, so a change made to the main address after
    // the repeat was chosen still reaches the copies.
    if (Repeticao == TRepeticaoEndereco::Nenhuma || !QPapel.editando()) return;
    const TDataSet &p = QPar;
    // A field that already has the value is left untouched, which keeps a repeated run from
    // writing the same data again.
    auto copiar = [this](const char *destino, const QVariant &valor) {
        TCampo &c = QPapel.campo(QString::fromLatin1(destino));
        if (!ValoresIguais(c.valor(), valor)) c.definirValor(valor);
    };
    auto valor = [&p](const char *campo) { return p.campo(QString::fromLatin1(campo)).valor(); };
    // A null column name means that side does not receive the value. All values are read before
    // the first copy is made.
    struct Copia {
        const char *entrega, *cobranca;
        QVariant valor;
    };
    // delivery takes the state registration, billing the e-mail
    const Copia copias[] = {
        {"cliruaent", "cliruacob", valor("parrua")},       {"clibaient", "clibaicob", valor("parbai")},
        {"clicepent", "clicepcob", valor("parcep")},       {"climuncodent", "climuncodcob", valor("parmuncod")},
        {"clifoneent", "clifonecob", fone(p, "pardddfone", "parfone")},
        {"clifaxent", "clifaxcob", fone(p, "pardddfax", "parfax")},
        {"cli_ie_ent", nullptr, valor("parierg")},         {nullptr, "cliemailcob", valor("paremail")},
        {"clinroent", "clinrocob", valor("parnro")},
    };
    // "EntregaECobranca" turns both flags on, so one pass over the table serves the three choices.
    const bool entrega = Repeticao == TRepeticaoEndereco::Entrega || Repeticao == TRepeticaoEndereco::EntregaECobranca;
    const bool cobranca = Repeticao == TRepeticaoEndereco::Cobranca || Repeticao == TRepeticaoEndereco::EntregaECobranca;
    for (const Copia &c : copias) {
        if (entrega && c.entrega) copiar(c.entrega, c.valor);
        if (cobranca && c.cobranca) copiar(c.cobranca, c.valor);
    }
}

// Tells whether another customer marked "F" names this one as its head office. The customer's own
// row is left out, and a record without a code answers false with no query.
bool TDMCli::EhMatrizDeFilial() const
{
    const int codigo = Codigo();
    return codigo > 0 && ExisteRegistro(QStringLiteral("select cliparcodm from cli where clista = 'F' and cliparcodm=:0 and cliparcod <> :0"), codigo);
}

// Returns a warning text, or an empty one when there is nothing to say; it does not raise. It
// applies just when the company allows repeated documents, where the pair of document and state
// registration is what identifies a customer. The record's own code is excluded, so reopening a
// customer does not report itself.
QString TDMCli::AvisoClienteDuplicado() const
{
    const QString doc = ReduzirDocumento(QPar.campo(QStringLiteral("parcnpjcpf")).texto());
    const QString ie = QPar.campo(QStringLiteral("parierg")).texto().trimmed();
    if (doc.isEmpty() || ie.isEmpty() || doc == SemDocumento || confEmpresa(QStringLiteral("conf_permite_cpf_repetido")) != QLatin1String("S"))
        return {};
    auto c = AbrirConsulta(QStringLiteral("select cliparcod,pardes,parfan from cli join par on parcod = cliparcod and parcnpjcpf = :0 "
                                          "and parierg =:1 and parcod <> :2 limit 1"),
                           {doc, ie, QPar.campo(QStringLiteral("parcod")).inteiro()});
    if (c->vazia()) return {};
    return QStringLiteral("Já existe um cliente com esse CNPJ e essa Inscrição Estadual.\r\nCodigo: ") +
           QString::number(c->inteiro(QStringLiteral("cliparcod"))) + QStringLiteral("\r\nRazão :") + c->texto(QStringLiteral("pardes")).trimmed();
}

// ---------------------------------------------------------------- rules of the save

void TDMCli::ValidarParceiro(TDataSet &par, bool inclusao)
{
    // Must come before the checks: the copied delivery address and registration are what the rules
    // below have to see.
    AplicarRepeticaoEndereco();
    TDataSet &cli = QPapel;
    const int codigo = par.campo(QStringLiteral("parcod")).inteiro();
    const QString doc = ReduzirDocumento(par.campo(QStringLiteral("parcnpjcpf")).texto());
    // The delivery registration is normalised before the duplicate search, so the search compares
    // the text that will be stored.
    if (cli.editando()) PadronizarIsentoCampo(cli.campo(QStringLiteral("cli_ie_ent")));

    // When the company allows a document to repeat, the registration has to tell the records
    // apart. Two customers with the same document pass if their registrations differ and are
    // refused if they match. Records marked as having no document are exempt.
    if (confEmpresa(QStringLiteral("conf_permite_cpf_repetido")) == QLatin1String("S") && doc != SemDocumento) {
        TCampo &ieEnt = cli.campo(QStringLiteral("cli_ie_ent"));
        obrigar(ieEnt, !vazio(ieEnt), QStringLiteral("Preencha a Inscrição Estadual de Entrega."));
        obrigar(ieEnt,
                !ExisteRegistro(QStringLiteral("select parcod from par join cli on cliparcod = parcod where parcnpjcpf =:0 "
                                               "and cli_ie_ent = :1 and parcod <> :2"),
                                {doc, ieEnt.texto().trimmed(), codigo}),
                QStringLiteral("Já existe um cliente com mesmo CNPJ/CPF e mesma Inscrição Estadual de Entrega Informada."));
        // This search has no join with customers, so a supplier or any other party with the same
        // document and registration also blocks the save. The delivery search above looks at
        // customers alone.
        TCampo &ie = par.campo(QStringLiteral("parierg"));
        obrigar(ie, !vazio(ie), QStringLiteral("Preencha a Inscrição Estadual."));
        obrigar(ie,
                !ExisteRegistro(QStringLiteral("select parcod from par where parcnpjcpf =:0 and parierg = :1 and parcod <> :2"),
                                {doc, ie.texto().trimmed(), codigo}),
                QStringLiteral("Já existe um Parceiro com mesmo CNPJ/CPF e mesma Inscrição Estadual Informada."));
    }

    Filhos.ValidarLivros(cli.campo(QStringLiteral("clilpcod")));
    TCampo &plano = cli.campo(QStringLiteral("cli_plano_pagamento"));
    // An existing customer without a plan is refused here, so the default plan below can take
    // effect just for a new one.
    if (!inclusao) obrigar(plano, !plano.nulo() && plano.inteiro() > 0, QStringLiteral("Informe o plano de pagamento padrão"));
    // A user without the managerial permission gets default values instead of an error: the first
    // plan found with plpgnumparc of zero or less, and that kind of plan's average term. A
    // positive value already there is kept.
    if (!PodeAlterarDadosGerenciais) {
        if (plano.nulo() || plano.inteiro() <= 0) {
            const QVariant padrao = SelecionarValor(QStringLiteral("select plpgcod from plpg where plpgnumparc <= 0 limit 1"));
            if (ValorInteiro(padrao) > 0) plano.definirValor(ValorInteiro(padrao));
        }
        TCampo &prazo = cli.campo(QStringLiteral("clipz"));
        if (prazo.nulo() || prazo.inteiro() <= 0)
            prazo.definirValor(ValorInteiro(SelecionarValor(QStringLiteral("select plpgpzmedio from plpg where plpgnumparc <= 0 limit 1"))));
    }

    TCampo &contribuinte = par.campo(QStringLiteral("parcontricms"));
    obrigar(contribuinte, !vazio(contribuinte), QStringLiteral("Informe se o cliente é contribuinte de ICMS."));

    TCampo &mun = par.campo(QStringLiteral("parmuncod"));
    // A null code fails before the query is run; a filled one must exist in the table.
    obrigar(mun, !mun.nulo() && ExisteRegistro(QStringLiteral("select muncod from mun where muncod = :0"), mun.inteiro()),
            QStringLiteral("Não foi encontrado um município com o código informado."));

    TCampo &status = cli.campo(QStringLiteral("clista"));
    TCampo &matriz = cli.campo(QStringLiteral("cliparcodm"));
    // A branch needs a head office other than itself, otherwise it would be its own parent.
    if (status.texto() == QLatin1String("F")) {
        obrigar(matriz, !matriz.nulo() && matriz.inteiro() > 0 && matriz.inteiro() != codigo,
                QStringLiteral("Informe a empresa matriz deste cliente."));
    } else if (!inclusao && matriz.inteiro() != codigo) {
        matriz.definirValor(codigo);   // a head office is its own head office (a new one: at the save)
    }
}

void TDMCli::ValidarPapel(TDataSet &cli, bool inclusao)
{
    // Required fields are checked first, so the rules below can assume that the delivery city and
    // registration are filled.
    ValidarCamposObrigatorios(&DsPapel);
    const QString doc = ReduzirDocumento(QPar.campo(QStringLiteral("parcnpjcpf")).texto());
    // A CPF has 11 digits and a CNPJ 14, so the length tells a person from a company. A company
    // has its delivery registration checked against the state of the delivery city, which may
    // differ from the state of the main address. A person is asked for the birth date if the
    // company setting requires it.
    if (doc != SemDocumento && doc.size() > 11) {
        TCampo &ieEnt = cli.campo(QStringLiteral("cli_ie_ent"));
        const QString uf =
            ValorTexto(SelecionarValor(QStringLiteral("select munufsigla from mun where muncod = :0"), cli.campo(QStringLiteral("climuncodent")).inteiro()))
                .trimmed();
        obrigar(ieEnt, !InscricaoEstadualInvalida(ieEnt.texto(), uf),
                QStringLiteral("Inscrição Estadual para Entrega está Inválida para o estado ") + uf + QStringLiteral("."));
    } else if (doc != SemDocumento && confEmpresa(QStringLiteral("conf_clidtnasc_required")) == QLatin1String("S")) {
        TCampo &nascimento = cli.campo(QStringLiteral("clidnasc"));
        obrigar(nascimento, !nascimento.nulo(), QStringLiteral("Informe a data de nascimento."));
    }
    TCampo &bonificacao = cli.campo(QStringLiteral("cli_perc_bon_troca_pv"));
    // An empty percentage is accepted, and both ends are included: 0 and 100 pass, 100.01 is
    // refused.
    obrigar(bonificacao, bonificacao.nulo() || (bonificacao.decimal() >= Decimal(0) && bonificacao.decimal() <= Decimal(100)),
            QStringLiteral("O percentual de desconto para troca e bonificação não pode ultrapassar 100%."));
    if (confEmpresa(QStringLiteral("conf_usa_abastecimento")) == QLatin1String("S") && cli.campo(QStringLiteral("clirespabas")).inteiro() > 1) {
        TCampo &responsavel = cli.campo(QStringLiteral("clirespabasfunparcod"));
        obrigar(responsavel, !responsavel.nulo() && responsavel.inteiro() > 0, QStringLiteral("Informe o responsável pelo abastecimento."));
    }
    // Indexed by the integer value of the repeat choice, so the order here must follow the enum's
    // declaration, and a new choice needs a new entry. No repetition stores null.
    static const char *const copias[] = {nullptr, "E", "C", "T"};
    const char *copia = copias[int(Repeticao)];
    cli.campo(QStringLiteral("clicopiaendereco")).definirValor(copia ? QVariant(QString::fromLatin1(copia)) : QVariant());

    // Read once from the server, so the stamp does not depend on the workstation's clock.
    const QDateTime agora = DataHoraServidor();
    // The creation stamp is written just for a new customer and the change stamp just for an
    // existing one, so a later edit does not touch who registered it.
    if (inclusao) {
        cli.campo(QStringLiteral("cli_fun_cad")).definirValor(ParceiroUsuarioLogado);
        cli.campo(QStringLiteral("cli_dt_cad")).definirValor(agora);
        // A note typed by the user is kept; the standard text fills a blank one.
        TCampo &obs = cli.campo(QStringLiteral("clibloqobs"));
        if (vazio(obs)) obs.definirValor(ObservacaoClienteNovo);
    } else {
        cli.campo(QStringLiteral("cli_fun_alt")).definirValor(ParceiroUsuarioLogado);
        cli.campo(QStringLiteral("cli_dt_alt")).definirValor(agora);
    }
    const QString contribuinte = QPar.campo(QStringLiteral("parcontricms")).texto();
    // The customer column does not keep the value "I": it is stored as "N", and other values are
    // copied unchanged. The party's own field keeps what was chosen.
    cli.campo(QStringLiteral("clicontricms")).definirValor(contribuinte == QLatin1String("I") ? QStringLiteral("N") : contribuinte);
    TCampo &dia = cli.campo(QStringLiteral("clidiavenc"));
    obrigar(dia, dia.nulo() || dia.inteiro() <= 0 || dia.inteiro() <= 31, QStringLiteral("A data de vencimento deve estar entre 1 e 31."));
}

// ---------------------------------------------------------------- inside the save

TDMCli::TDadosGerenciais TDMCli::DadosGerenciais() const
{
    const TDataSet &c = QPapel;
    // With no record to read, default values are returned instead of reading fields of an empty
    // dataset. An empty dataset that is being edited does have a record in progress and is read.
    if (!c.ativo() || (c.vazio() && !c.editando())) return {};
    return {c.campo(QStringLiteral("clilim")).decimal(),
            c.campo(QStringLiteral("clibloq")).texto(),
            c.campo(QStringLiteral("clinegociacao")).texto(),
            c.campo(QStringLiteral("cli_plano_pagamento")).inteiro(),
            c.campo(QStringLiteral("cli_pv_desc")).decimal(),
            c.campo(QStringLiteral("cli_perc_bon_troca_pv")).decimal()};
}

void TDMCli::registrarDadosGerenciais(int parcod)
{
    // Compares the values about to be saved with the snapshot taken by AposAbrir. Changing the
    // limit from 1000 to 1500 writes one row, as does a change in the charge types alone; with
    // neither, nothing is written.
    const TDadosGerenciais atuais = DadosGerenciais();
    const bool tipos = TiposCobrancaAlterados && TiposCobrancaAlterados();
    if (atuais == m_gerenciais && !tipos) return;
    // The insert names no columns, so the values must follow the column order of clidglog, and a
    // column added to that table breaks it. The limit is logged without decimals: 1500.40 goes in
    // as 1500.
    ExecutarComando(QStringLiteral(" insert into clidglog values (:0,:1,:2,:3,:4,:5,:6,:7,:8,:9,:10)"),
                    {EmpresaAtual, parcod, DataHoraServidor(), ParceiroUsuarioLogado, QVariant::fromValue(atuais.clilim.arredondado(0)),
                     atuais.clibloq, atuais.clinegociacao, atuais.cli_plano_pagamento, tipos ? QStringLiteral("S") : QStringLiteral("N"),
                     QVariant::fromValue(atuais.cli_pv_desc), QVariant::fromValue(atuais.cli_perc_bon_troca_pv)});
}

void TDMCli::GravarDependentes(int parcod, bool inclusao)
{
    // a new customer is its own head office, whatever was typed
    if (inclusao) ExecutarComando(QStringLiteral("update cli set cliparcodm = cliparcod where cliparcod = :0"), parcod);
    // Runs before the child tables are saved, so the question about changed charge types is put
    // while their edits are still pending.
    registrarDadosGerenciais(parcod);
    GravarTabelasFilhas(parcod, inclusao);
    // The lock is cleared as part of the save itself. The condition on the user keeps this from
    // clearing a lock that meanwhile belongs to someone else. m_travado is left set here, so after
    // a failed save the module still knows which lock to release.
    if (m_travado == parcod)
        ExecutarComando(QStringLiteral("update cli set cliusuparcodalterando = 0, clisessaoalterando = 0 "
                                       "where cliparcod = :0 and cliusuparcodalterando = :1"),
                        {parcod, UsuarioEdicao});
}

void TDMCli::AposGravar(int parcod, bool inclusao)
{
    if (m_travado == parcod) m_travado = 0;   // released by the committed save
    // The select is run for what the database function does for the new customer; its returned
    // message is not used.
    if (inclusao) SelecionarValor(QStringLiteral("select fccpmens from f_inserir_cliente_padrao(:0)"), parcod);
}

// ---------------------------------------------------------------- delete and reopening

void TDMCli::AntesExcluir(int parcod)
{
    // A lock counts only while f_sessao_viva accepts its session, so one left behind by a dead
    // session does not prevent the deletion. The holder is not compared with the current user,
    // whose own live lock also refuses it.
    const int dono = ValorInteiro(SelecionarValor(
        QStringLiteral("select cliusuparcodalterando from cli where cliparcod = :0 and cliusuparcodalterando > 0 "
                       "and f_sessao_viva(clisessaoalterando)"),
        parcod));
    if (dono > 0)
        throw Excecao(QStringLiteral("Exclusão Rejeitada. Cliente está sendo manipulado pelo usuário :") + NomeParceiro(dono) +
                      QStringLiteral("!"));
}

void TDMCli::ExcluirDependentes(int parcod) { ExcluirFilhosCliente(parcod); }

// Needs just the customer's code, not an open module. It opens no transaction, so whether a
// failure halfway undoes the earlier deletes depends on the caller. A new table of rows that
// describe a customer needs its own line in the list.
void ExcluirFilhosCliente(int parcod)
{
    // the rows that only describe this customer go with it
    static const char *const filhos[] = {
        "delete from clir where clircliparcod = :0",         "delete from cliban where clibancliparcod = :0",
        "delete from clipcred where clipcredcliparcod = :0", "delete from clisoc where clisoccliparcod = :0",
        "delete from clitc where clitccliparcod = :0",       "delete from clirca where clircacliparcod = :0",
        "delete from cliplpg where cliplpgcliparcod = :0",   "delete from clilp where clilpcliparcod = :0",
        "delete from cliend where cliendcliparcod = :0",
    };
    for (const char *sql : filhos) ExecutarComando(QString::fromUtf8(sql), parcod);
}

// ---------------------------------------------------------------- addresses and lookups

namespace {
// Says which dataset holds an address, QPar when doParceiro is true and QPapel otherwise, and the
// names of its four columns there.
struct TColunasEndereco {
    bool doParceiro;
    const char *cep, *rua, *bairro, *municipio;
};
TColunasEndereco colunas(TEnderecoCliente qual)
{
    switch (qual) {
    case TEnderecoCliente::Comercial: return {true, "parcep", "parrua", "parbai", "parmuncod"};
    case TEnderecoCliente::Entrega: return {false, "clicepent", "cliruaent", "clibaient", "climuncodent"};
    // Billing leaves the switch and uses the final return, so the function has a result on every
    // path.
    case TEnderecoCliente::Cobranca: break;
    }
    return {false, "clicepcob", "cliruacob", "clibaicob", "climuncodcob"};
}
void escreverSeMudou(TCampo &c, const QVariant &v)
{
    if (!ValoresIguais(c.valor(), v)) c.definirValor(v);
}
} // namespace

// Decides whether a typed postal code is worth looking up: the record is being edited, the code
// has digits and the street is still blank, so a typed street is not replaced.
bool TDMCli::DeveConsultarCEP(TEnderecoCliente qual) const
{
    const TColunasEndereco k = colunas(qual);
    const TDataSet &ds = k.doParceiro ? QPar : QPapel;
    if (!ds.editando()) return false;
    const TCampo &cep = ds.campo(QString::fromLatin1(k.cep));
    if (ApenasNumeros(cep.texto()).isEmpty()) return false;
    // For an existing customer the digits must differ from those stored. "12345-678" against a
    // stored "12345678" is the same code, so reformatting it triggers no lookup.
    if (ds.estado() == EstadoDataSet::Edicao && ApenasNumeros(cep.texto()) == ApenasNumeros(cep.valorAntigo().toString())) return false;
    return ds.campo(QString::fromLatin1(k.rua)).texto().trimmed().isEmpty();
}

TEnderecoDigitado TDMCli::Endereco(TEnderecoCliente qual) const
{
    const TColunasEndereco k = colunas(qual);
    const TDataSet &ds = k.doParceiro ? QPar : QPapel;
    TEnderecoDigitado e;
    e.rua = ds.campo(QString::fromLatin1(k.rua)).texto();
    e.bairro = ds.campo(QString::fromLatin1(k.bairro)).texto();
    e.muncod = ds.campo(QString::fromLatin1(k.municipio)).inteiro();
    return e;
}

// Writes street, district and city, but not the postal code. Blank texts are written too, so the
// caller should pass a complete address, for instance one obtained from Endereco and then changed.
// A city code of zero or less is stored as null.
void TDMCli::DefinirEndereco(TEnderecoCliente qual, const TEnderecoDigitado &e)
{
    const TColunasEndereco k = colunas(qual);
    TDataSet &ds = k.doParceiro ? QPar : QPapel;
    if (!ds.editando()) return;
    escreverSeMudou(ds.campo(QString::fromLatin1(k.rua)), e.rua);
    escreverSeMudou(ds.campo(QString::fromLatin1(k.bairro)), e.bairro);
    escreverSeMudou(ds.campo(QString::fromLatin1(k.municipio)), e.muncod > 0 ? QVariant(e.muncod) : QVariant());
}

void TDMCli::AposAbrir(int parcod)
{
    // The snapshot is the baseline for registrarDadosGerenciais and is taken on each opening,
    // restores included. The child tables are not reopened during a restore, so their current
    // contents stay in place.
    m_gerenciais = DadosGerenciais();
    if (!Restaurando()) Filhos.Abrir(parcod);
}

// ---------------------------------------------------------------- window settings and choices

bool TDMCli::UsaNumeroAnimais()
{
    // Anything but "S" after trimming, a missing value included, means the option is off; the
    // other two settings below follow the same rule.
    return ValorTexto(SelecionarValor(QStringLiteral("select conf_usa_clicabecas_gado from conf where confempparcod=:0"), EmpresaAtual)).trimmed() ==
           QLatin1String("S");
}

bool TDMCli::UsaAbastecimento()
{
    return ValorTexto(SelecionarValor(QStringLiteral("select conf_usa_abastecimento from conf where confempparcod = :0"), EmpresaAtual)).trimmed() ==
           QLatin1String("S");
}

bool TDMCli::UsaCodigoImportacao()
{
    return ValorTexto(SelecionarValor(QStringLiteral("select conf_usa_clicodcliimpor from conf where confempparcod =:0 "), EmpresaAtual)).trimmed() ==
           QLatin1String("S");
}

// The available limit is worked out by the database for the current company, so it reflects saved
// data and not a limit still being typed. A customer without a code gets zero.
Decimal TDMCli::LimiteDisponivel() const
{
    const int codigo = Codigo();
    if (codigo <= 0) return Decimal(0);
    return ValorDecimal(SelecionarValor(QStringLiteral("select f_calc_clilimdisp(:0,:1)"), {EmpresaAtual, codigo}));
}

// A negative type means no choice and is stored as null. The employee belongs to type 2, so
// choosing another type clears it and leaves no stale name behind; ValidarPapel then demands one
// for types above 1 when the company uses this feature.
void TDMCli::DefinirResponsavelAbastecimento(int tipo)
{
    if (!QPapel.editando()) return;
    escreverSeMudou(QPapel.campo(QStringLiteral("clirespabas")), tipo >= 0 ? QVariant(tipo) : QVariant());
    if (tipo != 2) escreverSeMudou(QPapel.campo(QStringLiteral("clirespabasfunparcod")), QVariant());
}

// The columns run from Monday to Sunday; code that pairs them with a list of days by position
// depends on this order.
const QStringList &TDMCli::ColunasVisita()
{
    static const QStringList c{QStringLiteral("cli_ate_seg"), QStringLiteral("cli_ate_ter"), QStringLiteral("cli_ate_qua"),
                               QStringLiteral("cli_ate_qui"), QStringLiteral("cli_ate_sex"), QStringLiteral("cli_ate_sab"),
                               QStringLiteral("cli_ate_dom")};
    return c;
}

void TDMCli::MarcarTodasVisitas(bool marcar)
{
    if (!QPapel.editando()) return;
    // A day already in the wanted state is not rewritten. Unmarking stores "N", not null.
    for (const QString &c : ColunasVisita()) escreverSeMudou(QPapel.campo(c), marcar ? QStringLiteral("S") : QStringLiteral("N"));
}
