#include "sales/invoicing/ImpressaoNF.h"

#include "framework/business/HistoricoNF.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "framework/text/FormulaSelecao.h"
#include "sales/invoicing/ImpressaoNotasTexto.h"

namespace {

// The condition of one formula on its column (empty when the formula is empty); false when
// the formula is refused (ValidarFormulaSelecao showed why).
bool condicaoImpressaoNF(QString &formula, const QString &coluna, TFiltroSQL &condicao)
{
    formula = NormalizarFormula(formula);
    if (formula.isEmpty()) return true;
    QStringList itens;
    if (!ValidarFormulaSelecao(formula, itens)) return false;
    condicao = MontarFiltroSelecao(coluna, itens);
    return true;
}

} // namespace

bool TServicoImpressaoNF::Imprimir(QChar modo, TSelecaoImpressaoNF &s, int *impressas)
{
    if (impressas) *impressas = 0;
    const bool reimpressao = modo == u'R';
    if (reimpressao && s.motivo.trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Para reimprimir as notas fiscais é necessário informar o motivo da reimpressão."), tmInformacao);
        return false;
    }
    if (reimpressao && !NormalizarFormula(s.numero).isEmpty() && s.serie.trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Para reimprimir as notas fiscais pelo nº é necessário informar a série"), tmInformacao);
        return false;
    }
    TFiltroSQL car, ped, num, serie;
    if (!(s.todas && !reimpressao)) {
        s.carregamento = NormalizarFormula(s.carregamento);
        s.pedido = NormalizarFormula(s.pedido);
        s.numero = NormalizarFormula(s.numero);
        if (s.carregamento.isEmpty() && s.pedido.isEmpty() && s.numero.isEmpty()) {
            MostrarMensagem(QStringLiteral("Informe a fórmula corretamente."), tmAdvertencia);
            return false;
        }
        if (!condicaoImpressaoNF(s.carregamento, QStringLiteral("nfpvcarcod"), car) || !condicaoImpressaoNF(s.pedido, QStringLiteral("nfippcod"), ped) ||
            !condicaoImpressaoNF(s.numero, QStringLiteral("nfnum"), num))
            return false;
        if (!s.serie.trimmed().isEmpty()) serie = {QStringLiteral("nfserie = :0"), {s.serie.trimmed()}};
    }
    const QVariantList conf = SelecionarValor(QStringLiteral("select coalesce(confportaria, 'N'), coalesce(conf_imprimenotag, 'S') from conf "
                                                             "where confempparcod = :0"),
                                              EmpresaAtual)
                                  .toList();
    const QString oculto = ValorTexto(conf.value(0)).trimmed() == QLatin1String("S") ? QStringLiteral("AT") : QStringLiteral("EF");
    const QString empresa = QString::number(EmpresaAtual);
    const QString marca = reimpressao ? QStringLiteral("S") : QStringLiteral("N");
    // the forms of the invoices selected, each printed apart on the printer of its form
    TFiltroSQL formas;
    formas.sql = QStringLiteral("select distinct eollaycod from nf join opnf on opnfcod = nfopnfcod and opnfnat = 'S' "
                                "join vw_eol_impressao on eolopnfcod = nfopnfcod and eolempparcod = nfempparcod where nfempparcod = :0 and nfsta <> 'EX' "
                                "and %1exists (select 1 from nfs where nfsnfempparcod = nfempparcod and nfsnfnum = nfnum and nfsnfserie = nfserie "
                                "and nfsnfparcod = nfparcod and nfsnfsta = 'IM') "
                                "and not exists (select 1 from cars where carscarcod = nfcarcod and carscarempparcod = nfempparcod and carscarsta = :1)")
                     .arg(reimpressao ? QString() : QStringLiteral("not "));
    formas.valores = {EmpresaAtual, oculto};
    JuntarFiltroSQL(formas, QStringLiteral(" and "), car);
    JuntarFiltroSQL(formas, QStringLiteral(" and "), num);
    JuntarFiltroSQL(formas, QStringLiteral(" and "), serie);
    JuntarFiltroSQL(formas, QStringLiteral(" and exists (select 1 from nfi where nfinfcod = nfcod and "), ped, QStringLiteral(")"));
    QList<int> layouts;
    {
        const auto q = AbrirConsulta(formas.sql + QStringLiteral(" order by 1"), formas.valores);
        for (q->primeiro(); !q->eof(); q->proximo()) layouts << ValorInteiro(q->valor(0));
    }
    if (layouts.isEmpty()) {
        MostrarMensagem(QStringLiteral("Não existe nada a ser impresso."), tmInformacao);
        return false;
    }
    const QString login = ValorTexto(SelecionarValor(QStringLiteral("select usulogin from usu where usufunparcod=:0"), ParceiroUsuarioLogado)).trimmed();
    int total = 0;
    // one run over every form: an invoice of several forms printed by the first is still
    // printed by the next ones, not taken for another station's first print
    const TExecucaoImpressaoNF execucao;
    for (int layout : std::as_const(layouts)) {
        const QVariantList lay = SelecionarValor(QStringLiteral("select laycod,laydes from lay where laycod=:0"), layout).toList();
        const QString serieLayout = ValorTexto(SelecionarValor(QStringLiteral("select elserie from el where ellaycod =:0 and elempparcod = :1 limit 1"),
                                                               {layout, EmpresaAtual}));
        QString impressora;
        if (ValorTexto(conf.value(1)).trimmed() == QLatin1String("N") && serieLayout.trimmed().compare(QLatin1String("G"), Qt::CaseInsensitive) == 0)
            impressora = MarcadorArquivoNF;
        else if (layout == 16 || layout == 41 || layout == 42)
            impressora = MarcadorImpressoraNF;
        else {
            impressora = escolherImpressora ? escolherImpressora(login.toUpper() + QStringLiteral(", prepare a impressora com o formulário: ") +
                                                                 QString::number(layout) + u'-' + ValorTexto(lay.value(1)))
                                            : QString();
            if (impressora.isEmpty()) continue;
        }
        // this form only: the number condition carries the layout of the dispatcher's row
        // (eollaycod), so an invoice of several forms goes out here under this one alone
        TFiltroSQL numLayout = num;
        numLayout.sql = (num.sql.isEmpty() ? QString() : QStringLiteral("(") + num.sql + QStringLiteral(") and ")) +
                        QStringLiteral("eollaycod = :%1").arg(num.valores.size());
        numLayout.valores << layout;
        total += ImprimirNotasFiscais(empresa, car, ped, numLayout, serie, QStringLiteral("S"), impressora, reimpressao ? s.motivo : QString(),
                                      marca, oculto, 1, 0);
    }
    if (impressas) *impressas = total;
    return total > 0;
}

namespace {

// The loading status that hides invoices from printing: dispatched at the gatehouse ("AT")
// when the company uses it, else settled ("EF").
QString statusOcultoImpressaoNF(int empresa)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select coalesce(confportaria, 'N') from conf where confempparcod = :0"), empresa)).trimmed() ==
                   QLatin1String("S")
               ? QStringLiteral("AT")
               : QStringLiteral("EF");
}

} // namespace

TListaImpressaoNF ListaCarregamentosImpressaoNF(int empresa)
{
    return {QStringLiteral("select distinct carcod, carempparcod, carsta from car where cast(carcod as varchar(254)) like :0 and carsta <> 'EX' "
                           "and carempparcod = :1 "
                           "and (select count(carscarsta) from cars where carscarcod = carcod and carscarempparcod = carempparcod "
                           "     and carscarsta = 'FT') > 0 "
                           "and (select count(carscarsta) from cars where carscarcod = carcod and carscarempparcod = carempparcod "
                           "     and carscarsta = :2) = 0 "
                           "order by carcod desc"),
            {empresa, statusOcultoImpressaoNF(empresa)}};
}

TListaImpressaoNF ListaPedidosImpressaoNF()
{
    return {QStringLiteral("select pvcod, pvempparcod, pvsta from pv join car on cast(pvcod as varchar(254)) like :0 and pvsta = 'FN' "
                           "and pvcarcod = carcod and carsta not in ('EF','EX') order by pvcod, pvempparcod"),
            {}};
}

TListaImpressaoNF ListaNotasImpressaoNF(int empresa, bool reimpressao)
{
    return {QStringLiteral("select nfnum, nfserie, nfcarcod, nfempparcod, nfdtemi, nfvl, nfparcod, pardes as descricao from nf "
                           "join opnf on opnfcod = nfopnfcod and opnfnat = 'S' left join par on parcod = nfparcod "
                           "where cast(nfnum as varchar(254)) like :0 and nfempparcod = :1 and nfsta <> 'EX' and %1exists "
                           "(select 1 from nfs where nfsnfempparcod = nfempparcod and nfsnfnum = nfnum and nfsnfserie = nfserie "
                           " and nfsnfparcod = nfparcod and nfsnfsta = 'IM') "
                           "order by nfnum, nfserie, nfparcod, nfempparcod")
                .arg(reimpressao ? QString() : QStringLiteral("not ")),
            {empresa}};
}
