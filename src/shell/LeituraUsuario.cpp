#include "shell/LeituraUsuario.h"

#include "framework/db/ConsultasSQL.h"

namespace {
// Users other than the built-in login.
const QString CondicaoNaoZorvane = QStringLiteral("lower(trim(usulogin)) <> 'zorvane'");
} // namespace

DadosUsuario LerUsuario(int usuid)
{
    DadosUsuario d;
    auto q = AbrirConsulta(QStringLiteral("select usuid, trim(usulogin) as usulogin, usufunparcod, trim(usu_perfil) as usu_perfil"
                                          " from usu where usuid = :0 and ") +
                               CondicaoNaoZorvane,
                           usuid);
    if (q->vazia()) return d;
    d.usuid = q->inteiro(QStringLiteral("usuid"));
    d.login = q->texto(QStringLiteral("usulogin"));
    d.funparcod = q->inteiro(QStringLiteral("usufunparcod"));
    d.pessoais = LerLimitesPessoais(d.login);
    d.perfil = q->texto(QStringLiteral("usu_perfil"));
    if (d.perfil.isEmpty()) d.perfil = QStringLiteral("OUTROS");
    d.direitos = LerDireitosUsuario(d.login, d.funparcod);
    return d;
}

DescricaoFuncionario LerDescricaoFuncionario(int funparcod)
{
    const QVariantList v =
        SelecionarValor(QStringLiteral("select pardes, (select funcdes from func where funccod = funfunccod),"
                                       " (select secedes from sece where sececod = funsececod and secedepecod = funsecedepecod)"
                                       " from fun join par on parcod = funparcod where funparcod = :0"),
                        funparcod)
            .toList();
    if (v.size() != 3) return {};
    return DescricaoFuncionario{ValorTexto(v[0]), ValorTexto(v[1]), ValorTexto(v[2])};
}

std::vector<AcaoEspecial> LerAcoesEspeciais()
{
    std::vector<AcaoEspecial> r;
    auto q = AbrirConsulta(QStringLiteral("select privacaodes, privacaodefinicao from privacao order by privacaodes"));
    for (q->primeiro(); !q->eof(); q->proximo())
        r.push_back(AcaoEspecial{q->texto(QStringLiteral("privacaodes")), q->texto(QStringLiteral("privacaodefinicao"))});
    return r;
}

std::vector<EmpresaSistema> LerEmpresasSistema()
{
    std::vector<EmpresaSistema> r;
    auto q = AbrirConsulta(QStringLiteral("select parcod, pardes, parfan from emp join par on parcod = empparcod order by pardes, parfan"));
    for (q->primeiro(); !q->eof(); q->proximo())
        r.push_back(EmpresaSistema{q->inteiro(QStringLiteral("parcod")), q->texto(QStringLiteral("pardes")), q->texto(QStringLiteral("parfan"))});
    return r;
}

QString SqlBuscaUsuarios()
{
    return QStringLiteral("select usuid, usulogin, pardes as Descrição, parcnpjcpf as CPF from usu join par on usufunparcod = parcod"
                          " where usulogin like :0 and ") +
           CondicaoNaoZorvane + QStringLiteral(" order by pardes limit 200");
}

QString SqlListaFuncionarios(int usuid)
{
    // the usuid is the window's own integer, never typed text
    return QStringLiteral("select funparcod, pardes as Descrição, funcdes as Função, secedes as Seção, parcnpjcpf as CPF"
                          " from fun join par on parcod = funparcod and parsit = 'A'"
                          " left join func on funccod = funfunccod"
                          " left join sece on sececod = funsececod and secedepecod = funsecedepecod"
                          " where pardes like :0"
                          " and not exists (select 1 from usu where usufunparcod = funparcod and usuid <> %1)"
                          " order by pardes")
        .arg(usuid);
}

QString SqlListaUsuariosOrigem(int funparcodDestino)
{
    return QStringLiteral("select usuid as Cod, pardes as Descrição, usulogin as Login from usu join par on parcod = usufunparcod"
                          " where pardes like :0 and usufunparcod <> %1 and ")
               .arg(funparcodDestino) +
           CondicaoNaoZorvane + QStringLiteral(" order by pardes");
}

UsuarioOrigem LerUsuarioOrigem(int usuid, int funparcodDestino)
{
    const QVariantList v = SelecionarValor(QStringLiteral("select pardes, trim(usulogin) from usu join par on parcod = usufunparcod"
                                                          " where usuid = :0 and usufunparcod <> :1 and ") +
                                               CondicaoNaoZorvane,
                                           {usuid, funparcodDestino})
                               .toList();
    if (v.size() != 2 || ValorTexto(v[1]).isEmpty()) return {};
    return UsuarioOrigem{ValorTexto(v[0]), ValorTexto(v[1])};
}
