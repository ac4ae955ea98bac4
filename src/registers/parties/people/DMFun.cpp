/*
 * Holds the rules of the employee register over the party dataset QPar and the fun row in QPapel.
 * The constructor declares captions, required fields and the queries that refuse a delete.
 * NovoPapel stamps a new row with the session's company and user and the server's time, and
 * ValidarPapel checks the codes and renews the last-change stamp of an altered row. AntesExcluir
 * adds a refusal that no query covers, that of the employee logged in.
 */
#include "registers/parties/people/DMFun.h"

#include "framework/db/AcessoServidor.h"
#include "framework/core/Excecao.h"
#include "framework/session/ParametrosSessao.h"
#include "framework/session/Sessao.h"
#include "registers/parties/party/CodigoCadastrado.h"

// The closing true makes the trade name follow the name, so parfan is not declared here as it is
// for a company.
TDMFun::TDMFun(QObject *dono)
    : TDataModuleParceiro(dono, {QStringLiteral("fun"), QStringLiteral("funparcod"), QStringLiteral("o Funcionário"), TRegraDocumento::Funcionario, true})
{
    QPar.definirCampo(QStringLiteral("pardes")).definirRotulo(QStringLiteral("Nome"));
    QPar.definirCampo(QStringLiteral("parcnpjcpf")).definirRotulo(QStringLiteral("C.P.F.")).definirObrigatorio(true);
    QPar.definirCampo(QStringLiteral("parrg")).definirRotulo(QStringLiteral("R.G.")).definirTamanho(254).definirObrigatorio(true);
    QPar.definirCampo(QStringLiteral("parrgorg")).definirRotulo(QStringLiteral("Órgão Emissor")).definirTamanho(254);
    QPar.definirCampo(QStringLiteral("parrguf")).definirRotulo(QStringLiteral("UF Emissão")).definirTamanho(254);
    QPar.definirCampo(QStringLiteral("parrgdemi")).definirRotulo(QStringLiteral("Data Emissão"));
    QPar.definirCampo(QStringLiteral("pardddfax")).definirRotulo(QStringLiteral("DDD Fax")).definirTamanho(10);
    QPar.definirCampo(QStringLiteral("parfax")).definirRotulo(QStringLiteral("Fax")).definirTamanho(15);

    // The flag says whether the field may stay empty, not whether its content is checked:
    // funbancod is optional here, yet ValidarPapel still looks its code up.
    struct Rotulo {
        const char *campo;
        const char *rotulo;
        bool obrigatorio;
    };
    static const Rotulo rotulos[] = {
        {"funparcod", "Código", true},
        {"funempparcod", "Empresa", true},
        {"funfunccod", "Função", true},
        {"funsecedepecod", "Departamento", true},
        {"funsececod", "Seção", true},
        {"funcxcod", "Caixa", true},
        {"funcentrocustocod", "Centro de Custo", true},
        {"funbancod", "Banco", false},
        {"funag", "Agência", false},
        {"funagdv", "Dígito da Agência", false},
        {"funcc", "Conta", false},
        {"funccdv", "Dígito da Conta", false},
        {"funfili", "Filiação", false},
        {"funadmissao", "Dt. Admissão", false},
        {"fundemissao", "Dt. Demissão", false},
        {"fundentdoc", "Dt. Entrega Doc.", false},
        {"fundtnasc", "Dt. Nascimento", false},
        {"funmatricula", "Matrícula", false},
        {"funpis", "Nº PIS", false},
        {"functps", "Nº CTPS", false},
        {"funsindicato", "Sindicato", false},
        {"fundcad", "Cadastro", false},
        {"fundalt", "Alteração", false},
    };
    for (const Rotulo &r : rotulos)
        QPapel.definirCampo(QString::fromLatin1(r.campo)).definirRotulo(QString::fromUtf8(r.rotulo)).definirObrigatorio(r.obrigatorio);

    // As in the queries that follow, :0 is the employee's party code and one row found is enough
    // to refuse the delete with the message given.
    RecusarExclusaoSe(QStringLiteral("select gcefunparcod from gce where gcefunparcod= :0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Funcionário está sendo utilizado em Gerentes de Categorias!"));
    // The same :0 is compared with both the creator and the last changer, so an employee who only
    // altered an order entered by somebody else cannot be deleted either. The invoice query below
    // works the same way.
    RecusarExclusaoSe(QStringLiteral("select pccod from pc where pccadusuparcod = :0 or pcaltusuparcod = :0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Funcionário está sendo utilizado em Pedidos de Compra!"));
    RecusarExclusaoSe(QStringLiteral("select nfnum from nf where nfcadusuparcod = :0 or nfaltusuparcod  = :0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Funcionário está sendo utilizado em Notas Fiscais!"));
    RecusarExclusaoSe(QStringLiteral("select cprcod from cpr where cprfunparcod= :0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Funcionário está sendo utilizado em Contas a Pagar e a Receber!"));
}

// Reads the session's parameter at each call and keeps no copy. Zero or less stands for no level
// configured, which the cost centre query in ValidarPapel treats as no restriction.
int TDMFun::NivelCentroCusto() { return NivelMaximoCentroCusto; }

void TDMFun::NovoPapel(TDataSet &papel)
{
    // The clock is read once, so a new row has exactly the same creation and last-change time; two
    // reads could differ.
    const QDateTime agora = DataHoraServidor();
    // Only a starting value: the company is checked against emp at the save like any other code.
    papel.campo(QStringLiteral("funempparcod")).definirValor(EmpresaAtual);
    papel.campo(QStringLiteral("funusucad")).definirValor(ParceiroUsuarioLogado);
    papel.campo(QStringLiteral("funusualt")).definirValor(ParceiroUsuarioLogado);
    papel.campo(QStringLiteral("fundcad")).definirValor(agora);
    papel.campo(QStringLiteral("fundalt")).definirValor(agora);
}

void TDMFun::ValidarParceiro(TDataSet &par, bool)
{
    // The municipality only has to exist; its IBGE code is not examined for an employee.
    ExigirCodigoCadastrado(par.campo(QStringLiteral("parmuncod")), QStringLiteral("select muncod from mun where muncod = :0"));
}

void TDMFun::ValidarPapel(TDataSet &papel, bool inclusao)
{
    ExigirCodigoCadastrado(papel.campo(QStringLiteral("funempparcod")), QStringLiteral("select empparcod from emp where empparcod = :0"));
    ExigirCodigoCadastrado(papel.campo(QStringLiteral("funfunccod")), QStringLiteral("select funccod from func where funccod = :0"));
    // Kept in a variable because the section check below needs the department's code as well.
    TCampo &departamento = papel.campo(QStringLiteral("funsecedepecod"));
    ExigirCodigoCadastrado(departamento, QStringLiteral("select depecod from depe where depecod = :0"));
    // The section must belong to the chosen department. If section 12 belongs to department 3 and
    // the employee is in department 4, the query finds no row even though section 12 exists.
    ExigirCodigoCadastrado(papel.campo(QStringLiteral("funsececod")),
                           QStringLiteral("select sececod from sece where sececod = :0 and secedepecod = :1"), departamento.inteiro());
    ExigirCodigoCadastrado(papel.campo(QStringLiteral("funcxcod")), QStringLiteral("select cxcod from cx where cxcod = :0"));
    // With a deepest level of 4, the condition becomes "4 <= 0 or cc_nivel = 4" and only cost
    // centres of level 4 pass. With 0, "0 <= 0" is true and the cost centre only has to exist.
    ExigirCodigoCadastrado(papel.campo(QStringLiteral("funcentrocustocod")),
                           QStringLiteral("select cc_id from centro_custo where cc_id = :0 and (:1 <= 0 or cc_nivel = :1)"),
                           NivelCentroCusto());
    ExigirCodigoCadastrado(papel.campo(QStringLiteral("funbancod")), QStringLiteral("select bancod from ban where bancod = :0"));
    // A new row already has its stamps from NovoPapel. An alteration renews only the last changer
    // and time, leaving funusucad and fundcad as they were, and this comes after the checks, so a
    // refused save does not touch the stamps.
    if (!inclusao) {
        papel.campo(QStringLiteral("funusualt")).definirValor(ParceiroUsuarioLogado);
        papel.campo(QStringLiteral("fundalt")).definirValor(DataHoraServidor());
    }
}

void TDMFun::AntesExcluir(int parcod)
{
    // Throwing here keeps a user from removing the employee record that the current session runs
    // under and writes into the stamps of other rows.
    if (parcod == ParceiroUsuarioLogado)
        throw Excecao(QStringLiteral("Não se pode excluir este funcionário porque ele está logado nesta sessão."));
}
