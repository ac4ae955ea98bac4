/*
 * Checks GravarUsuario, which stores a user with login, password, limits and rights in one save.
 * The tests fill a DadosUsuario, change one thing, save, and read the result back from the
 * database or by logging in. A save without usuid creates a user, while one with it edits that
 * user. For refusals they take a snapshot with todasAsLinhas, expect an exception with its exact
 * message, and compare the snapshot again, so a refused save must leave the rows as they were.
 */
#include "BaseUsuarios.h"

#include "shell/GravacaoUsuario.h"
#include "shell/ServicoLogin.h"

#include <functional>

namespace {

// Supplies a complete valid user, so that a case can spoil a single value and know that the
// refusal comes from it.
class GravacaoUsuarioTest : public BaseUsuarios {
protected:
    // carlos (employee 24): tstfun N/S/N and tstcli S/S/S, company 12, one action.
    static DadosUsuario novoCarlos()
    {
        DadosUsuario d;
        // The capital letter and the trailing space are deliberate input: the save has to turn
        // "Carlos " into "carlos".
        d.login = QStringLiteral("Carlos ");
        d.funparcod = 24;
        // Password and confirmation are set together because the save refuses them when they
        // differ.
        d.senha = d.confirmacao = QStringLiteral("Senha Forte 9");
        d.pessoais.gerenciaClientes = true;
        d.pessoais.jurosRenegociacao = Decimal::deTexto(u"2.5");
        d.perfil = QStringLiteral("SUPERVISOR");
        d.direitos.menus = {{QStringLiteral("tstfun"), DireitoMenu{false, true, false}},
                            {QStringLiteral("tstcli"), DireitoMenu{true, true, true}}};
        d.direitos.acoes = {QStringLiteral("PERMITIR_VER_CUSTO_PRODUTO")};
        d.direitos.empresas = {12};
        return d;
    }
};

TEST_F(GravacaoUsuarioTest, NovoUsuarioGravaTudoEmUmaVezComSenhaSalgada)
{
    const DadosUsuario d = novoCarlos();
    const int id = GravarUsuario(d);
    // Zero stands for no user in these tests, so a real id has to be above it.
    EXPECT_GT(id, 0);
    EXPECT_EQ(usuid(QStringLiteral("carlos")), id) << "the login is stored trimmed and in lower case";
    // Reads the rights back and compares the whole structure, which catches a missing menu, action
    // or company as well as an extra one.
    EXPECT_EQ(direitos(QStringLiteral("carlos"), 24), d.direitos);
    // Joins three flags and the profile into one text: "S" for gerenciaClientes, "N" for each of
    // the two flags left unset, then "SUPERVISOR". In SQL a null operand makes the whole result
    // null, so this also shows that the unset flags are stored as "N".
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select usu_ger_cli || usu_pv_esp_sta || usu_usa_sala_diretor || trim(usu_perfil)"
                                                        " from usu where usuid = :0"),
                                         id)),
              QStringLiteral("SNNSUPERVISOR"));
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select usu_ren_ef_juros from usu where usuid = :0"), id)), Decimal::deTexto(u"2.5"));
    const QString hash = ValorTexto(SelecionarValor(QStringLiteral("select ususenha from usu where usuid = :0"), id));
    EXPECT_TRUE(hash.startsWith(QLatin1String("$2"))) << "bcrypt, never MD5 or clear";
    EXPECT_FALSE(hash.contains(QLatin1String("Senha")));
    // Logging in with the original password proves that the stored hash belongs to it, which the
    // checks on its text cannot show.
    EXPECT_EQ(AutenticarUsuario(QStringLiteral("carlos"), QStringLiteral("Senha Forte 9")).usuid, id);

    // an edit without a password keeps it; with one, replaces it
    DadosUsuario e = d;
    // With the id set, the same data becomes an edit. The login is unchanged, so the user's own
    // row must not count as a duplicate login.
    e.usuid = id;
    e.senha = e.confirmacao = QString();
    // The new rights share no menu with the old ones. The comparison after the save therefore
    // fails if tstfun or tstcli remain, because rights are replaced and not merged.
    e.direitos.menus = {{QStringLiteral("tstmun"), DireitoMenu{true, false, false}}};
    e.direitos.acoes.clear();
    e.direitos.empresas = {11, 12};
    EXPECT_EQ(GravarUsuario(e), id);
    EXPECT_EQ(direitos(QStringLiteral("carlos"), 24), e.direitos);
    // The hash must be the same text. bcrypt salts each hash, so even hashing the same password
    // again would give a different one.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select ususenha from usu where usuid = :0"), id)), hash);
    e.senha = e.confirmacao = QStringLiteral("outra");
    GravarUsuario(e);
    EXPECT_EQ(AutenticarUsuario(QStringLiteral("carlos"), QStringLiteral("outra")).usuid, id);
    // The old password now gives usuid 0, which is how AutenticarUsuario reports a failed login
    // here.
    EXPECT_EQ(AutenticarUsuario(QStringLiteral("carlos"), QStringLiteral("Senha Forte 9")).usuid, 0);
}

TEST_F(GravacaoUsuarioTest, GravacaoRecusadaNaoMudaNada)
{
    // The doubled quote is SQL escaping and the stored login is o'neil. It lets a case below test
    // that a quote in a login is compared as text.
    ExecutarComando(QStringLiteral("insert into usu (usulogin, usufunparcod) values ('o''neil', 21)"));
    // A case holds the change that spoils the valid user, the message expected, and the field that
    // the error must point to. Nenhum is for refusals that belong to no field.
    struct Caso {
        const char *nome;
        std::function<void(DadosUsuario &)> mudar;
        QString mensagem;
        CampoUsuario campo;
    };
    // Each entry breaks one rule. "ANA" clashes with ana whatever the case, "carlos_da_silva_x"
    // has 17 characters, and -1 lies outside 0 to 100. Company 22 is refused although the number
    // exists: it is ana's own, and she is a person, not a company.
    const std::vector<Caso> casos{
        {"sem empresa", [](DadosUsuario &d) { d.direitos.empresas.clear(); }, MensagemSelecioneEmpresa, CampoUsuario::Empresas},
        {"login existente", [](DadosUsuario &d) { d.login = QStringLiteral("ANA"); }, MensagemLoginCadastrado, CampoUsuario::Login},
        {"login com aspa existente", [](DadosUsuario &d) { d.login = QStringLiteral("o'neil"); }, MensagemLoginCadastrado, CampoUsuario::Login},
        {"login embutido", [](DadosUsuario &d) { d.login = QStringLiteral("Zorvane"); }, MensagemLoginCadastrado, CampoUsuario::Login},
        {"login vazio", [](DadosUsuario &d) { d.login = QStringLiteral("  "); },
         QStringLiteral("É obrigatório o preenchimento do campo \"Login\""), CampoUsuario::Login},
        {"login com espaço", [](DadosUsuario &d) { d.login = QStringLiteral("car los"); }, MensagemLoginInvalido, CampoUsuario::Login},
        {"login longo", [](DadosUsuario &d) { d.login = QStringLiteral("carlos_da_silva_x"); }, MensagemLoginInvalido, CampoUsuario::Login},
        {"senha não confere", [](DadosUsuario &d) { d.confirmacao = QStringLiteral("outra"); }, MensagemSenhaNaoConfere, CampoUsuario::Senha},
        {"sem funcionário", [](DadosUsuario &d) { d.funparcod = 0; },
         QStringLiteral("É obrigatório o preenchimento do campo \"Funcionário\""), CampoUsuario::Funcionario},
        {"funcionário inativo", [](DadosUsuario &d) { d.funparcod = 25; }, MensagemFuncionarioInexistente, CampoUsuario::Funcionario},
        {"funcionário de outro usuário", [](DadosUsuario &d) { d.funparcod = 22; }, MensagemFuncionarioInexistente, CampoUsuario::Funcionario},
        {"parceiro que não é funcionário", [](DadosUsuario &d) { d.funparcod = 11; }, MensagemFuncionarioInexistente, CampoUsuario::Funcionario},
        {"percentual negativo", [](DadosUsuario &d) { d.pessoais.descontoRenegociacao = Decimal(-1); },
         QStringLiteral("Informe um percentual entre 0 e 100."), CampoUsuario::Limites},
        {"perfil desconhecido", [](DadosUsuario &d) { d.perfil = QStringLiteral("CHEFE"); }, QStringLiteral("Perfil inválido: CHEFE."),
         CampoUsuario::Limites},
        {"rotina secreta", [](DadosUsuario &d) { d.direitos.menus.insert(QStringLiteral("tstsecreta"), {}); },
         MensagemConcessaoNegada(QStringLiteral("Validação (tstsecreta)")), CampoUsuario::Nenhum},
        {"chave que não é chave", [](DadosUsuario &d) { d.direitos.menus.insert(QStringLiteral("x' or 'a'='a"), {}); },
         MensagemConcessaoNegada(QStringLiteral("x' or 'a'='a")), CampoUsuario::Nenhum},
        {"ação desconhecida", [](DadosUsuario &d) { d.direitos.acoes.insert(QStringLiteral("MANDAR_EM_TUDO")); },
         MensagemConcessaoNegada(QStringLiteral("MANDAR_EM_TUDO")), CampoUsuario::Nenhum},
        {"empresa desconhecida", [](DadosUsuario &d) { d.direitos.empresas.insert(22); },
         MensagemConcessaoNegada(QStringLiteral("empresa 22 - ANA")), CampoUsuario::Nenhum},
    };
    // Taken after o'neil was inserted, so that this row is part of the expected state.
    const QString antes = todasAsLinhas();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Starts again from valid data, so that one case's change does not reach the next.
        DadosUsuario d = novoCarlos();
        c.mudar(d);
        try {
            GravarUsuario(d);
            // Reached when no exception came. It records the failure and lets the remaining cases
            // run.
            ADD_FAILURE() << "the save went through";
        } catch (const ErroGravacaoUsuario &e) {
            // Handlers are tried in order, so this more specific one stands before the one for
            // Excecao; otherwise the field would not be checked.
            EXPECT_EQ(e.mensagem(), c.mensagem);
            EXPECT_EQ(e.campo(), c.campo);
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), c.mensagem);
            // An error of this kind carries no field, so it is accepted just for the cases that
            // expect Nenhum.
            EXPECT_EQ(c.campo, CampoUsuario::Nenhum);
        }
        EXPECT_EQ(todasAsLinhas(), antes);
    }
}

TEST_F(GravacaoUsuarioTest, FalhaNoMeioDaGravacaoDesfazTudo)
{
    // the database refuses the last write of the save: nothing of it stays
    ExecutarComando(QStringLiteral("create function recusar_priv() returns trigger language plpgsql as"
                                   " $$ begin raise exception 'gravação recusada pelo banco'; end $$"));
    // The trigger fires for tstfun alone, one of the two menus that novoCarlos asks for. The
    // failure thus comes from the database during the save, after the input was accepted.
    ExecutarComando(QStringLiteral("create trigger recusar_priv before insert on priv for each row"
                                   " when (new.privmenuform = 'tstfun') execute function recusar_priv()"));
    const QString antes = todasAsLinhas();
    try {
        GravarUsuario(novoCarlos());
        ADD_FAILURE() << "the save went through";
    } catch (const ErroBanco &e) {
        // The database's own text must reach the caller through ErroBanco, and not be replaced by
        // a general message.
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("gravação recusada pelo banco"))) << e.mensagem().toStdString();
    }
    EXPECT_EQ(todasAsLinhas(), antes);
    // The user row itself is gone too, not just the rights that failed.
    EXPECT_EQ(usuid(QStringLiteral("carlos")), 0);

    // an existing user's save that fails leaves his rows as they were
    DadosUsuario e;
    e.usuid = usuid(QStringLiteral("bruno"));
    e.login = QStringLiteral("bruno");
    e.funparcod = 23;
    // tstmun passes the trigger and tstfun does not, so one acceptable right is saved together
    // with the refused one. Bruno must end up with his old rights, not with a mixture.
    e.direitos.menus = {{QStringLiteral("tstmun"), DireitoMenu{}}, {QStringLiteral("tstfun"), DireitoMenu{}}};
    e.direitos.empresas = {12};
    EXPECT_THROW(GravarUsuario(e), ErroBanco);
    EXPECT_EQ(todasAsLinhas(), antes);
}

TEST_F(GravacaoUsuarioTest, DireitosDeQuemGravaSaoVerificadosNaGravacao)
{
    DadosUsuario d = novoCarlos();
    // Clears the limits set by novoCarlos, since gerenciaClientes alone would already exceed what
    // ana holds. The data left here is within her rights, which the successful save at the end
    // confirms.
    d.pessoais = LimitesPessoais{};
    d.direitos.menus = {{QStringLiteral("tstcli"), DireitoMenu{true, true, false}}};
    d.direitos.acoes = {QStringLiteral("PERMITIR_CANCELAR_NF")};
    d.direitos.empresas = {11};
    const QString antes = todasAsLinhas();

    // Here a case also names who is logged in. The first three leave mudar empty, as those users
    // are refused whatever they send.
    struct Caso {
        const char *login;
        int funcionario;
        std::function<void(DadosUsuario &)> mudar;
        QString mensagem;
    };
    const std::vector<Caso> casos{
        {"bruno", 23, {}, QStringLiteral("Você não possui permissão para incluir usuários.")},
        {"restrito", 7, {}, QStringLiteral("Você não possui permissão para incluir usuários.")},
        {"", 0, {}, QStringLiteral("Você não possui permissão para incluir usuários.")},
        // ana may insert users, but only with what she holds herself
        {"ana", 22, [](DadosUsuario &x) { x.direitos.menus.insert(QStringLiteral("tstfun"), {}); },
         MensagemConcessaoNegada(QStringLiteral("Funcionários (tstfun)"))},
        {"ana", 22, [](DadosUsuario &x) { x.direitos.menus[QStringLiteral("tstcli")].excluir = true; },
         MensagemConcessaoNegada(QStringLiteral("Cadastro de Clientes (tstcli)"))},
        {"ana", 22, [](DadosUsuario &x) { x.direitos.acoes.insert(QStringLiteral("PERMITIR_VER_CUSTO_PRODUTO")); },
         MensagemConcessaoNegada(QStringLiteral("PERMITIR_VER_CUSTO_PRODUTO"))},
        {"ana", 22, [](DadosUsuario &x) { x.direitos.empresas.insert(12); },
         MensagemConcessaoNegada(QStringLiteral("empresa 12 - EMPRESA DOIS"))},
        // nor flags and limits beyond her own (she has 1% of discount)
        {"ana", 22, [](DadosUsuario &x) { x.pessoais.gerenciaClientes = true; },
         MensagemConcessaoNegada(QStringLiteral("Alterar dados gerenciais dos clientes"))},
        {"ana", 22, [](DadosUsuario &x) { x.pessoais.descontoRenegociacao = Decimal::deTexto(u"1.5"); },
         MensagemConcessaoNegada(QStringLiteral("Desconto (%)"))},
        // edu holds more than ana: she may not touch him, nor bruno once his limit passes hers
        {"ana", 22, [](DadosUsuario &x) {
             // Setting edu's id, login and employee number turns the new user into an edit of edu,
             // so the refusal concerns the person and not the rights being granted.
             x.usuid = usuid(QStringLiteral("edu"));
             x.login = QStringLiteral("edu");
             x.funparcod = 26;
         },
         MensagemUsuarioNaoGerenciavel},
        {"ana", 22, [](DadosUsuario &x) {
             // This runs when the loop calls mudar, not when the table is built. Being the last
             // case, the raised flag does not affect the ones before it.
             ExecutarComando(QStringLiteral("update usu set usu_pv_esp_sta = 'S' where usulogin = 'bruno'"));
             x.usuid = usuid(QStringLiteral("bruno"));
             x.login = QStringLiteral("bruno");
             x.funparcod = 23;
         },
         MensagemUsuarioNaoGerenciavel},
    };
    for (const Caso &c : casos) {
        // ana appears in many cases, so the login alone would not tell which one failed. The
        // expected message is added to it.
        SCOPED_TRACE(std::string(c.login) + " " + c.mensagem.toStdString());
        // An empty login with employee 0 stands for nobody being logged in, and is refused like a
        // user without the right.
        logar(QString::fromLatin1(c.login), c.funcionario);
        DadosUsuario x = d;
        // Calling an empty std::function throws std::bad_function_call, so the cases without a
        // change must skip the call.
        if (c.mudar) c.mudar(x);
        try {
            GravarUsuario(x);
            ADD_FAILURE() << "the save went through";
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), c.mensagem);
        }
        EXPECT_EQ(todasAsLinhas(), antes);
    }

    // within her own rights ana may create and then edit the user
    ExecutarComando(QStringLiteral("update usu set usu_pv_esp_sta = 'N' where usulogin = 'bruno'"));
    // Bruno's flag is back to "N" at this point, and ana is logged in again for the saves that
    // must succeed.
    logar(QStringLiteral("ana"), 22);
    // Exactly ana's own limit: 1 is accepted where 1.5 was refused, so a grant may equal what the
    // granter holds.
    d.pessoais.descontoRenegociacao = Decimal(1);
    const int id = GravarUsuario(d);
    EXPECT_EQ(direitos(QStringLiteral("carlos"), 24), d.direitos);
    // The id returned by the first save makes the next one an edit of the same user, which ana may
    // do because he holds nothing beyond her rights.
    d.usuid = id;
    d.direitos.menus[QStringLiteral("tstmun")] = DireitoMenu{false, true, false};
    GravarUsuario(d);
    EXPECT_EQ(direitos(QStringLiteral("carlos"), 24), d.direitos);
    // the built-in login's row is no user of this window
    d.usuid = usuid(QStringLiteral("zorvane"));
    d.login = QStringLiteral("zorvane");
    d.funparcod = 21;
    // Even the built-in login itself is refused when it tries to save its own row, so the refusal
    // does not come from missing rights.
    logar(QStringLiteral("zorvane"), 21);
    EXPECT_THROW(GravarUsuario(d), Excecao);
}

} // namespace
