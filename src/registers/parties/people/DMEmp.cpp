/*
 * Holds the rules of the company register over two datasets, QPar for the party columns and QPapel
 * for the emp row. The constructor declares captions, sizes, required fields and the queries that
 * refuse a delete. The overrides then fill a new row, check the party and the emp row before they
 * are saved, and create the number series that go with the company. The checks stop a save by
 * throwing, and the head office check depends on Codigo() to tell the company on screen from the
 * others.
 */
#include "registers/parties/people/DMEmp.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "registers/parties/party/CodigoCadastrado.h"
#include "registers/parties/people/SequenciasEmpresa.h"

namespace {
// Shared by the company's own municipality and the accountant's. It proves only that the code
// exists; the IBGE code is a separate test made for the company alone.
const QString kMunicipio = QStringLiteral("select muncod from mun where muncod = :0");
}

// The braces give the role table, its key, the words of the delete question and the document rule.
// The closing false keeps the trade name independent of the name, which is why parfan gets a
// caption of its own below.
TDMEmp::TDMEmp(QObject *dono)
    : TDataModuleParceiro(dono, {QStringLiteral("emp"), QStringLiteral("empparcod"), QStringLiteral("a Empresa"), TRegraDocumento::Empresa, false})
{
    QPar.definirCampo(QStringLiteral("pardes")).definirRotulo(QStringLiteral("Razão Social"));
    QPar.definirCampo(QStringLiteral("parfan")).definirRotulo(QStringLiteral("Fantasia"));
    QPar.definirCampo(QStringLiteral("parcnpjcpf")).definirRotulo(QStringLiteral("C.N.P.J.")).definirObrigatorio(true);
    QPar.definirCampo(QStringLiteral("parierg")).definirRotulo(QStringLiteral("Inscrição Estadual")).definirObrigatorio(true);
    QPar.definirCampo(QStringLiteral("parpaiscod")).definirRotulo(QStringLiteral("País")).definirObrigatorio(true);
    // the issuer's address of every NF-e of the company
    for (const char *c : {"parrua", "parbai", "parcep"}) QPar.definirCampo(QString::fromLatin1(c)).definirObrigatorio(true);
    QPar.definirCampo(QStringLiteral("pardddfax")).definirRotulo(QStringLiteral("DDD Fax")).definirTamanho(10);
    QPar.definirCampo(QStringLiteral("parfax")).definirRotulo(QStringLiteral("Fax")).definirTamanho(15);

    // A tamanho of 0 means that no length is set, as for codes and amounts. For example,
    // empcontdes is limited to 40 characters, while empregtribcod gets a caption only.
    struct Rotulo {
        const char *campo;
        const char *rotulo;
        int tamanho;
    };
    static const Rotulo rotulos[] = {
        {"empsta", "Status", 1},
        {"empmatrizempparcod", "Matriz", 0},
        {"empregtribcod", "Regime Tributário", 0},
        {"empbenefcod", "Benefício fiscal", 0},
        {"empcontdes", "Escritório", 40},
        {"empcontcrc", "CRC do Escritório", 30},
        {"empconttel", "Telefone do Escritório", 15},
        {"emp_cont_nome", "Nome do Contador", 60},
        {"emp_cont_cnpj", "CNPJ do Escritório", 18},
        {"emp_cont_cpf", "CPF do Contador", 14},
        {"emp_cont_crc", "CRC do Contador", 30},
        {"emp_cont_ie", "Inscrição Estadual do Contador", 30},
        {"emp_cont_rua", "Endereço do Contador", 60},
        {"emp_cont_bairro", "Bairro do Contador", 40},
        {"emp_cont_cep", "CEP do Contador", 10},
        {"emp_cont_uf", "UF do Contador", 2},
        {"emp_cont_muncod", "Município do Contador", 0},
        {"emp_cont_fone", "Fone do Contador", 15},
        {"emp_cont_fax", "Fax do Contador", 15},
        {"emp_cont_email", "E-mail do Contador", 50},
        {"emp_sped_ramo", "Indicador de Tipo de Atividade", 0},
        {"emp_sped_perfil", "Perfil de Apres. Definido Pelo Fisco", 1},
        {"emp_tipobeneffiscal", "Benefício Fiscal", 1},
        {"empspedtipoativid", "Tipo de Atividade", 0},
        {"empdestacaripistdevolforn", "Destaca IPI e ST", 1},
        {"emppercdespfixa", "%Despesa Fixa", 0},
        {"emppercirpj", "% IRPJ", 0},
        {"empperccsll", "% CLSS", 0},
        {"empaprovcredpiscofins", "Aproveita Créd Pis/Cofins", 1},
        {"empvlcustofixomensal", "Custo Fixo Mensal", 0},
        {"empvlnimb", "Vl.Pago", 0},
        {"empvlfattrimestral", "Fat.Trimestral", 0},
        {"empvlnimbmax", "Vl.Maximo", 0},
        {"empvlestproxtrimestre", "Estimativa Prox.Trimestre", 0},
    };
    for (const Rotulo &r : rotulos) {
        // Captions hold accented letters and are read as UTF-8; the field names are plain ASCII,
        // so Latin-1 is enough for them.
        TCampo &c = QPapel.definirCampo(QString::fromLatin1(r.campo)).definirRotulo(QString::fromUtf8(r.rotulo));
        if (r.tamanho > 0) c.definirTamanho(r.tamanho);
    }
    // The table has no column for required fields, so the two mandatory ones are named again here.
    // The head office is left out on purpose of this pair, because a company with status "M" must
    // have it empty.
    QPapel.definirCampo(QStringLiteral("empsta")).definirObrigatorio(true);
    QPapel.definirCampo(QStringLiteral("empregtribcod")).definirObrigatorio(true);
    for (const char *c : {"emppercdespfixa", "emppercirpj", "empperccsll"})
        QPapel.definirCampo(QString::fromLatin1(c)).definirFormatoExibicao(QStringLiteral("#,##0.00"));

    // In these four queries :0 is the code of the company being deleted. Only the existence of a
    // row matters, so limit 1 spares reading the rest.
    RecusarExclusaoSe(QStringLiteral("select funparcod from fun where funempparcod= :0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Empresa está sendo utilizada em Funcionários!"));
    RecusarExclusaoSe(QStringLiteral("select fcrempparcod from fcr where fcrempparcod= :0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Empresa está sendo utilizada em Representantes de Fornecedores!"));
    RecusarExclusaoSe(QStringLiteral("select fpeempparcod from fpe where fpeempparcod= :0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Empresa está sendo utilizada em Fornecedores Principais!"));
    RecusarExclusaoSe(QStringLiteral("select faeempparcod from fae where faeempparcod= :0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Empresa está sendo utilizada em Fornecedores Alternativos!"));
}

// A new company starts as a branch, so unless the status is changed to "M" the save goes through
// the head office check in ValidarPapel.
void TDMEmp::NovoPapel(TDataSet &papel) { papel.campo(QStringLiteral("empsta")).definirValor(QStringLiteral("F")); }

void TDMEmp::ValidarParceiro(TDataSet &par, bool)
{
    // Existence is tested before the IBGE code, so that an unregistered municipality is not
    // reported as one that merely lacks its IBGE code.
    ExigirCodigoCadastrado(par.campo(QStringLiteral("parmuncod")), kMunicipio);
    // The coalesce turns a null IBGE code into 0, so null and 0 both fail the "> 0" test and end
    // in the same message.
    if (!ExisteRegistro(QStringLiteral("select muncod from mun where muncod = :0 and coalesce(muncodibge, 0) > 0"),
                        par.campo(QStringLiteral("parmuncod")).valor()))
        throw Excecao(MensagemMunicipioSemIBGE);
    ExigirCodigoCadastrado(par.campo(QStringLiteral("parpaiscod")), QStringLiteral("select paiscod from pais where paiscod = :0"));
}

// In the queries below :0 is the code held by the field, and :1, where it appears, is the extra
// argument passed after the SQL.
void TDMEmp::ValidarPapel(TDataSet &papel, bool)
{
    // A reference to the field itself, so clearing it below changes the row about to be saved.
    TCampo &matriz = papel.campo(QStringLiteral("empmatrizempparcod"));
    if (papel.campo(QStringLiteral("empsta")).texto() == QLatin1String("M")) {
        // A company changed from "F" to "M" may still carry the head office it had as a branch.
        // The window only hides that field, so the stale code is removed here.
        if (!matriz.nulo()) matriz.limpar();
    } else {
        // the head office is another company, never the company itself
        ExigirCodigoCadastrado(matriz, QStringLiteral("select empparcod from emp where empparcod = :0 and empparcod <> :1"), Codigo());
    }
    ExigirCodigoCadastrado(papel.campo(QStringLiteral("empregtribcod")), QStringLiteral("select regtribcod from regtrib where regtribcod = :0"));
    ExigirCodigoCadastrado(papel.campo(QStringLiteral("empbenefcod")), QStringLiteral("select benefcod from benef where benefcod = :0"));
    // The accountant's municipality goes through the plain existence check, without the IBGE
    // requirement placed on the company's own.
    ExigirCodigoCadastrado(papel.campo(QStringLiteral("emp_cont_muncod")), kMunicipio);
}

void TDMEmp::GravarDependentes(int parcod, bool)
{
    // the database creates the series with the company row; a company saved before they
    // existed gets them with its next save (series that exist stay as they are)
    CriarSequenciasEmpresa(parcod);
}
