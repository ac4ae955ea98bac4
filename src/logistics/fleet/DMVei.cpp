/*
 * Describes the vehicle register to the base module and adds the rules for the plate. The
 * constructor declares labels, sizes, required fields and the codes that must exist, and the base
 * validation is called from ValidarRegistro, which puts the plate checks around it. The order
 * there is fixed: form of the typed plate, base checks, search for another vehicle, and only then
 * the cleaned plate goes into the field. A failed check throws, so the later steps are not
 * reached.
 */
#include "logistics/fleet/DMVei.h"

#include "framework/data/ExcecaoDataSet.h"
#include "framework/db/ConsultasSQL.h"
#include "logistics/fleet/PlacaVeiculo.h"

namespace {
// The constructor configures a field for each column named here, so the two lists have to be kept
// in step when a column is added or removed.
const QStringList kColunasVei = {
    QStringLiteral("veicod"),       QStringLiteral("veides"),           QStringLiteral("veiplaca"),        QStringLiteral("veimotcod"),
    QStringLiteral("vei_capacidade"), QStringLiteral("vei_volume"),     QStringLiteral("veiufplaca"),      QStringLiteral("vei_rntc"),
    QStringLiteral("veicategfrotacod"), QStringLiteral("veitipofrota"), QStringLiteral("veiempparcod"),    QStringLiteral("veimodelo"),
    QStringLiteral("veirenavam"),   QStringLiteral("veichassi"),        QStringLiteral("veimaxqtdeentrega"), QStringLiteral("veimaxqtdepalet"),
    QStringLiteral("veicombustivel"), QStringLiteral("veiaditivo"),     QStringLiteral("veiativo")};
} // namespace

TDMVei::TDMVei(QObject *dono) : TDataModuleCadastro(dono, QStringLiteral("vei"), {QStringLiteral("veicod")}, kColunasVei)
{
    Q.nome = QStringLiteral("QVei");
    Q.definirCampo(QStringLiteral("veicod")).definirRotulo(QStringLiteral("Código"));
    Q.definirCampo(QStringLiteral("veides")).definirRotulo(QStringLiteral("Descrição")).definirTamanho(40).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("veiplaca")).definirRotulo(QStringLiteral("Placa")).definirTamanho(10).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("veimotcod")).definirRotulo(QStringLiteral("Motorista"));
    Q.definirCampo(QStringLiteral("vei_capacidade")).definirRotulo(QStringLiteral("Capacidade")).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    Q.definirCampo(QStringLiteral("vei_volume")).definirRotulo(QStringLiteral("Volume")).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    Q.definirCampo(QStringLiteral("veiufplaca")).definirRotulo(QStringLiteral("UF")).definirTamanho(10).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("vei_rntc")).definirRotulo(QStringLiteral("RNTC")).definirTamanho(50);
    Q.definirCampo(QStringLiteral("veicategfrotacod")).definirRotulo(QStringLiteral("Categ. Frota"));
    Q.definirCampo(QStringLiteral("veitipofrota")).definirRotulo(QStringLiteral("Tipo de Frota")).definirTamanho(1);
    Q.definirCampo(QStringLiteral("veiempparcod")).definirRotulo(QStringLiteral("Empresa")).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("veimodelo")).definirRotulo(QStringLiteral("Modelo")).definirTamanho(80);
    Q.definirCampo(QStringLiteral("veirenavam")).definirRotulo(QStringLiteral("Renavam")).definirTamanho(80);
    Q.definirCampo(QStringLiteral("veichassi")).definirRotulo(QStringLiteral("Chassi")).definirTamanho(80);
    Q.definirCampo(QStringLiteral("veimaxqtdeentrega")).definirRotulo(QStringLiteral("Max Entregas"));
    Q.definirCampo(QStringLiteral("veimaxqtdepalet")).definirRotulo(QStringLiteral("Max Palets"));
    Q.definirCampo(QStringLiteral("veicombustivel")).definirRotulo(QStringLiteral("Combustivel"));
    Q.definirCampo(QStringLiteral("veiaditivo")).definirRotulo(QStringLiteral("Aditivo")).definirTamanho(80);
    Q.definirCampo(QStringLiteral("veiativo")).definirRotulo(QStringLiteral("Ativo")).definirTamanho(1);
    CampoFocoNovoRegistro = QStringLiteral("veides");
    // Driver, fuel and category are not marked as required above, but they have an existence check
    // like company and state. The state matters twice, since it is also half of the pair that must
    // be unique together with the plate.
    ExigirCodigoExistente(QStringLiteral("veimotcod"), QStringLiteral("select motparcod from mot where motparcod = :0"));
    ExigirCodigoExistente(QStringLiteral("veiempparcod"), QStringLiteral("select empparcod from emp where empparcod = :0"));
    ExigirCodigoExistente(QStringLiteral("veicombustivel"), QStringLiteral("select comcod from combustivel where comcod = :0"));
    ExigirCodigoExistente(QStringLiteral("veiufplaca"), QStringLiteral("select ufsigla from uf where ufsigla = :0"));
    ExigirCodigoExistente(QStringLiteral("veicategfrotacod"), QStringLiteral("select categfrotacod from categoriafrota where categfrotacod = :0"));
}

void TDMVei::QNewRecord(TDataSet &ds)
{
    TDataModuleCadastro::QNewRecord(ds);
    // Set after the base defaults, so the new vehicle starts with this value whatever the base did
    // before.
    ds.campo(QStringLiteral("veiativo")).definirValor(QStringLiteral("A"));
}

// Takes a plate from its typed form to its stored form. A new plate typed as ABC-1234 has 8
// characters and passes the length rule, is cleaned to ABC1234, is searched for in that form
// together with its state, and replaces the typed text when no other vehicle has it.
void TDMVei::ValidarRegistro(TDataSet &ds)
{
    TCampo &placa = ds.campo(QStringLiteral("veiplaca"));
    // A copy of the text as typed: it is compared with the stored value here and with the cleaned
    // plate at the end, when it decides whether the field has to be rewritten.
    const QString digitada = placa.texto();
    // a plate as stored is not checked again when the vehicle is saved without changing it
    if (digitada != placa.valorAntigo().toString() && !PlacaDigitadaValida(digitada)) throw TExcecaoDataSet(MensagemPlacaInvalida, &placa);
    // The base checks run before the search, so a missing required field or an unknown state is
    // reported first and the search works with a complete key.
    TDataModuleCadastro::ValidarRegistro(ds);
    const QString limpa = LimparPlaca(digitada);
    // The search uses the cleaned plate because that is the form a save stores; ABC-1234 would not
    // match a stored ABC1234. The vehicle's own code is in the key so that it does not collide
    // with itself, and the same plate under another state is accepted.
    const QVariantList chave{ds.campo(QStringLiteral("veicod")).inteiro(), limpa, ds.campo(QStringLiteral("veiufplaca")).texto()};
    const QString sqlOutro = QStringLiteral("select veides from vei where veicod <> :0 and veiplaca = :1 and veiufplaca = :2 limit 1");
    // On a refusal the same query runs a second time with the same key, now to fetch the other
    // vehicle's description for the message.
    if (ExisteRegistro(sqlOutro, chave))
        throw TExcecaoDataSet(QStringLiteral("A placa informada já está sendo utilizada no veículo: \n") + ValorTexto(SelecionarValor(sqlOutro, chave)),
                              &placa);
    // written once every check passed, so a refused save keeps the plate as typed
    if (limpa != digitada) placa.definirValor(limpa);
}
