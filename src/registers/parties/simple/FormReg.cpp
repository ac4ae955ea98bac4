/*
 * Runs the screen of regions, whose table reg holds the code of a supervisor and no name. The name
 * is composed as "REGIONAL " plus the supervisor's name, in SQL for search and listing and in
 * EditRegDes on the form. ModeloReg repeats on saving the rule that the lookup applies when a
 * supervisor is chosen.
 */
#include "registers/parties/simple/FormReg.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/crud/PainelCadastro.h"

#include <QLineEdit>

namespace {

// Returns a row when employee :0 has function 'SP' and heads no region other than :1. Excluding :1
// lets a region be saved again with its own head: region 3 headed by 12 passes, unless region 5 is
// headed by 12 too.
const QString kSupervisorLivre = QStringLiteral(
    "select 1 from fun join func on funccod = funfunccod where funparcod = :0 and funcsigla = 'SP'"
    " and not exists (select 1 from reg where regfunparcod = funparcod and regcod <> :1)");

// The head must be a supervisor who heads no other region.
class ModeloReg : public ModeloCadastroSimples {
public:
    using ModeloCadastroSimples::ModeloCadastroSimples;

    // Lets the base checks run first, then throws with the supervisor field attached if the query
    // finds no row. The same message therefore covers an unknown code, an employee with another
    // function and a supervisor already taken.
    void AntesGravar(TDataSet &ds) override
    {
        ModeloCadastroSimples::AntesGravar(ds);
        TCampo &chefe = ds.campo(QStringLiteral("regfunparcod"));
        // A null code would match no row in the query and so get the wrong message.
        if (chefe.nulo()) return;   // the required-field check names it
        if (!ExisteRegistro(kSupervisorLivre, QVariantList{chefe.valor(), ds.campo(QStringLiteral("regcod")).inteiro()}))
            throw TExcecaoDataSet(QStringLiteral("Código \"") + chefe.rotulo() + QStringLiteral("\" inexistente!"), &chefe);
    }
};

} // namespace

// sqlDescricao and sqlLista leave out anyone who already heads a region, so neither can name the
// head of a stored one. sqlExibicao reads par by code alone and can. The search pattern is
// compared with the composed name, so it must allow for the "REGIONAL " prefix.
TFormReg::TFormReg(QWidget *pai)
    : TFormCadastroSimples(
          {.objeto = "FormReg",
           .legenda = "Manutenção de Regionais",
           .titulo = "REGIONAIS",
           .chaveMenu = "formreg",
           .topicoAjuda = 59,
           .tabela = "reg",
           .chaves = {"regcod"},
           .campoDescricao = "regfunparcod",
           .textoEntidade = "a Regional",
           .sqlBusca = "select regcod,cast(('REGIONAL'||' '||pardes) as varchar(254)) as Descrição from reg,par where ('REGIONAL'||' '||pardes) "
                       "like :0 and parcod=regfunparcod order by Descrição",
           .tituloListagem = "Regionais",
           .sqlListagem = "select regcod,cast(('REGIONAL'||' '||pardes) as varchar(254)) as Descrição from reg,par where parcod=regfunparcod "
                          "order by Descrição",
           .dicaListagem = "Listagem de Regionais",
           .entradas = {{.controle = "DBEditSup",
                         .rotulo = "Supervisor",
                         .campo = "regfunparcod",
                         .tipo = TipoEntrada::Codigo,
                         .tamanho = 8,
                         .obrigatorio = true,
                         // only supervisors who head no region yet are offered
                         .lookup = {.botao = "bbSup",
                                    .dica = "Listagem de Supervisores",
                                    .descricoes = {"EditSupDes"},
                                    .sqlDescricao = "select pardes as Descrição from fun join par on parcod = funparcod join func on funccod = "
                                                    "funfunccod where funparcod = :0 and funcsigla = 'SP' and funparcod not in (select "
                                                    "regfunparcod from reg where regfunparcod = funparcod)",
                                    .sqlLista = "select funparcod,pardes as Descrição,parcnpjcpf as CPF from fun join par on parcod = funparcod "
                                                "join func on funccod = funfunccod where pardes like :0 and funcsigla = 'SP' and funparcod not "
                                                "in (select regfunparcod from reg where regfunparcod = funparcod) order by pardes",
                                    .sqlExibicao = "select pardes from par where parcod = :0"}}}},
          pai)
{
    EditRegDes = Painel->criarDescricao(QStringLiteral("EditRegDes"));
    Painel->adicionarLinha(QStringLiteral("Regional"), {EditRegDes});
    // the region is named after its head, whichever way the head was chosen
    QLineEdit *supervisor = campoCodigo(QStringLiteral("regfunparcod"))->descricoes.value(0);
    // textChanged is also emitted when code sets the text, which textEdited is not. A name ABC
    // gives "REGIONAL ABC", and an empty name clears the field instead of leaving the bare prefix.
    connect(supervisor, &QLineEdit::textChanged, EditRegDes, [this](const QString &nome) {
        EditRegDes->setText(nome.isEmpty() ? QString() : QStringLiteral("REGIONAL ") + nome);
    });
    DefinirModeloCadastro<ModeloReg>();
}

// The configured description field, regfunparcod, is only a code, so the deletion text takes the
// composed name from the form.
QString TFormReg::descricaoExclusao() const { return EditRegDes->text(); }
