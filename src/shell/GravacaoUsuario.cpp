/*
 * Saves a user's row, password and rights in one transaction and returns the usuid. GravarUsuario
 * first checks what needs no lock, then takes the locks, repeats the employee check, compares the
 * stored and wanted rights with the logged user's limits, and only then writes the row and, last,
 * the rights. A usuid of zero or less means a new user throughout. Input errors are thrown as
 * ErroGravacaoUsuario, which carries the field concerned.
 */
#include "shell/GravacaoUsuario.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "shell/DireitoManutencaoUsuarios.h"
#include "shell/GravacaoDireitos.h"
#include "shell/SenhaUsuario.h"
#include "shell/ServicoLogin.h"

namespace {

QString sn(bool b) { return DireitoMenu::flag(b); }

// Both ends are allowed: 0 and 100 pass, while -1 and 100.01 are refused.
void validarPercentual(const Decimal &valor)
{
    if (valor < Decimal(0) || valor > Decimal(100))
        throw ErroGravacaoUsuario(QStringLiteral("Informe um percentual entre 0 e 100."), CampoUsuario::Limites);
}

// Checks that need no transaction, in the window's order.
void validarEntrada(const DadosUsuario &d, const QString &login)
{
    if (d.funparcod <= 0)
        throw ErroGravacaoUsuario(QStringLiteral("É obrigatório o preenchimento do campo \"Funcionário\""), CampoUsuario::Funcionario);
    // Passing the user's own usuid keeps his present employee from counting as taken when he is
    // edited.
    if (!FuncionarioDisponivel(d.funparcod, d.usuid)) throw ErroGravacaoUsuario(MensagemFuncionarioInexistente, CampoUsuario::Funcionario);
    if (d.direitos.empresas.isEmpty()) throw ErroGravacaoUsuario(MensagemSelecioneEmpresa, CampoUsuario::Empresas);
    // The login is checked only for a new user; on a change the stored login is used and the
    // update never writes usulogin.
    if (d.usuid <= 0) {
        ValidarLogin(login);
        // `login` must already be normalized, since only the column is trimmed and lowered here: a
        // stored " Maria " matches "maria".
        if (ExisteRegistro(QStringLiteral("select 1 from usu where lower(trim(usulogin)) = :0"), login))
            throw ErroGravacaoUsuario(MensagemLoginCadastrado, CampoUsuario::Login);
    }
    // Two empty texts pass, which on a change means that the password stays as it is.
    if (d.senha != d.confirmacao) throw ErroGravacaoUsuario(MensagemSenhaNaoConfere, CampoUsuario::Senha);
    if (!PerfisUsuario.contains(d.perfil))
        throw ErroGravacaoUsuario(QStringLiteral("Perfil inválido: ") + d.perfil + QStringLiteral("."), CampoUsuario::Limites);
    validarPercentual(d.pessoais.jurosRenegociacao);
    validarPercentual(d.pessoais.descontoRenegociacao);
}

struct UsuarioGravado {
    int usuid = 0;
    QString login;
    int funparcod = 0;
};

// The stored row, locked until the commit; refuses a user that is gone or is the built-in one.
UsuarioGravado travarUsuario(int usuid)
{
    const QVariantList v =
        SelecionarValor(QStringLiteral("select usuid, trim(usulogin), usufunparcod from usu where usuid = :0 for update"), usuid).toList();
    UsuarioGravado u;
    // Without a row the list does not have three values, so `u` keeps usuid 0 and the next line
    // refuses it.
    if (v.size() == 3) u = {ValorInteiro(v[0]), ValorTexto(v[1]), ValorInteiro(v[2])};
    if (u.usuid <= 0) throw Excecao(QStringLiteral("Usuário não encontrado: ele foi excluído por outro usuário."));
    if (u.login.compare(LoginZorvane, Qt::CaseInsensitive) == 0)
        throw Excecao(QStringLiteral("O usuário \"zorvane\" não pode ser alterado."));
    return u;
}

// Writes the new usuid back into `u`, because the caller needs it for its return value.
void gravarLinha(const DadosUsuario &d, UsuarioGravado &u)
{
    const LimitesPessoais &p = d.pessoais;
    // These seven values keep one order for both statements: the insert puts two before them (:0
    // to :8), the update puts the usuid after them (:7).
    const QVariantList comuns{d.funparcod,
                              sn(p.gerenciaClientes),
                              sn(p.statusEspecialPedido),
                              QVariant::fromValue(p.jurosRenegociacao),
                              QVariant::fromValue(p.descontoRenegociacao),
                              sn(p.usaSalaDiretor),
                              d.perfil};
    if (u.usuid <= 0) {
        // The number is drawn before the insert so that the password update below can already use
        // it.
        u.usuid = ValorInteiro(SelecionarValor(QStringLiteral("select nextval ('usu_usuid_seq')")));
        QVariantList a = comuns;
        // Prepending the login first and the usuid second leaves the usuid at :0 and the login at
        // :1.
        a.prepend(u.login);
        a.prepend(u.usuid);
        ExecutarComando(QStringLiteral("insert into usu (usuid, usulogin, usufunparcod, usu_ger_cli, usu_pv_esp_sta, usu_ren_ef_juros,"
                                       " usu_ren_ef_desc, usu_usa_sala_diretor, usu_perfil) values (:0, :1, :2, :3, :4, :5, :6, :7, :8)"),
                        a);
    } else {
        QVariantList a = comuns;
        a.append(u.usuid);
        ExecutarComando(QStringLiteral("update usu set usufunparcod = :0, usu_ger_cli = :1, usu_pv_esp_sta = :2, usu_ren_ef_juros = :3,"
                                       " usu_ren_ef_desc = :4, usu_usa_sala_diretor = :5, usu_perfil = :6 where usuid = :7"),
                        a);
    }
    if (!d.senha.isEmpty())
        ExecutarComando(QStringLiteral("update usu set ususenha = :0 where usuid = :1"), {GerarHashSenha(d.senha), u.usuid});
}

} // namespace

QString NormalizarLogin(const QString &login) { return login.trimmed().toLower(); }

// Expects the result of NormalizarLogin. Fifteen characters pass and sixteen do not; a space
// inside the text is refused as well. The built-in login is answered as already registered.
void ValidarLogin(const QString &login)
{
    if (login.isEmpty()) throw ErroGravacaoUsuario(QStringLiteral("É obrigatório o preenchimento do campo \"Login\""), CampoUsuario::Login);
    if (login.size() > 15) throw ErroGravacaoUsuario(MensagemLoginInvalido, CampoUsuario::Login);
    for (QChar c : login)
        if (c.isSpace() || !c.isPrint()) throw ErroGravacaoUsuario(MensagemLoginInvalido, CampoUsuario::Login);
    if (login.compare(LoginZorvane, Qt::CaseInsensitive) == 0) throw ErroGravacaoUsuario(MensagemLoginCadastrado, CampoUsuario::Login);
}

// True when the employee exists, his `par` row has parsit 'A' and no user other than `usuid` holds
// him. With usuid 0, any user holding him makes it false.
bool FuncionarioDisponivel(int funparcod, int usuid)
{
    return ExisteRegistro(QStringLiteral("select 1 from fun join par on parcod = funparcod and parsit = 'A' where funparcod = :0"
                                         " and not exists (select 1 from usu where usufunparcod = funparcod and usuid <> :1)"),
                          {funparcod, usuid});
}

int GravarUsuario(const DadosUsuario &dados)
{
    VerificarDireitoManutencaoUsuarios(dados.usuid > 0 ? AcaoManutencaoUsuarios::Alterar : AcaoManutencaoUsuarios::Incluir);
    const QString login = NormalizarLogin(dados.login);
    validarEntrada(dados, login);
    const TLimitesConcessao limites = TLimitesConcessao::DoUsuarioLogado();

    // Starts as a new user with the typed login; for an existing one travarUsuario replaces all
    // three values with the stored ones.
    UsuarioGravado u{0, login, 0};
    int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        // one employee, one user: two saves for the same employee wait for each other
        ExecutarComando(QStringLiteral("select pg_advisory_xact_lock(hashtext('usu.usufunparcod'), :0)"), dados.funparcod);
        if (dados.usuid > 0) {
            u = travarUsuario(dados.usuid);
            // Must run before LimparDireitosFuncionario, which may delete the very rows read here,
            // and uses the former employee code because those rows are stored under it.
            limites.verificarGerenciavel(LerDireitosUsuario(u.login, u.funparcod), LerLimitesPessoais(u.login));
            // the rows of the employee the user held before follow him to the new one
            if (u.funparcod != dados.funparcod) LimparDireitosFuncionario(u.funparcod, dados.usuid);
        }
        // validarEntrada asked this before the lock was held, and another save may have taken the
        // employee since. Now a competing save for the same employee has to wait.
        if (!FuncionarioDisponivel(dados.funparcod, u.usuid)) throw ErroGravacaoUsuario(MensagemFuncionarioInexistente, CampoUsuario::Funcionario);
        limites.verificarConcessao(dados.direitos);
        limites.verificarLimitesPessoais(dados.pessoais);
        // Two new users with the same login but different employees take different advisory locks,
        // so both can pass the earlier login query. The unique violation (23505) then stops the
        // second. Only gravarLinha is inside the try, so a duplicate in the rights tables is not
        // reported as a login error.
        try {
            gravarLinha(dados, u);
        } catch (const ErroBanco &e) {
            if (e.sqlstate() == QLatin1String("23505")) throw ErroGravacaoUsuario(MensagemLoginCadastrado, CampoUsuario::Login);
            throw;
        }
        GravarDireitosUsuario(u.login, dados.funparcod, dados.direitos);
    });
    return u.usuid;
}
