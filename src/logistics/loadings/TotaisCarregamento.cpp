/*
 * Reads the totals of a loading from the database and keeps a copy of them current in memory as
 * orders come and go. The SELECT joins its two aggregates with "on true", so a loading without
 * orders still gives one row, of zeros. Its volume rounding halves first: 2.5 / 2 = 1.25 rounds to
 * 1 and doubles to 2, while 3.5 / 2 = 1.75 rounds to 2 and doubles to 4.
 */
#include "logistics/loadings/TotaisCarregamento.h"

#include "framework/db/ConsultasSQL.h"

// Orders and items are read by the loading's own index (pv_carregamento); the volume is
// rounded on the server with halves going to the even number.
const QString SQLTotaisCarregamento = QStringLiteral(
    "select coalesce(p.qtde, 0) as qtde, coalesce(p.valor, 0) as valor, coalesce(i.peso, 0) as peso, "
    "       case when mod(coalesce(i.volume, 0), 1) = 0.5 then 2 * round(coalesce(i.volume, 0) / 2) "
    "            else round(coalesce(i.volume, 0)) end as volume, "
    "       coalesce(p.entregas, 0) as entregas "
    "from car "
    "left join lateral (select count(*) as qtde, sum(pvvltotalatecar) as valor, "
    "                          count(*) filter (where opnftopnfcod = 'VE') as entregas "
    "                     from pv left join opnf on opnfcod = pvopnfcod "
    "                    where pvcarcod = carcod and pvempparcod = carempparcod and pvvltotalatecar > 0) p on true "
    "left join lateral (select sum(uvepesobruto * pviqtdeatecar) as peso, sum(uvevolume * pviqtdeatecar) as volume "
    "                     from pv join pvi on pvipvcod = pvcod "
    "                     join uve on uveprocod = pviprocod and uvecod = pviuvecod "
    "                    where pvcarcod = carcod and pvempparcod = carempparcod and pviqtdeatecar > 0) i on true "
    "where carcod = :0 and carempparcod = :1");

TTotaisCarregamento LerTotaisCarregamento(int carcod, int empresa)
{
    TTotaisCarregamento t;
    const QVariantList v = SelecionarValor(SQLTotaisCarregamento, {carcod, empresa}).toList();
    // No full row, as for a loading of another company, leaves all totals at zero. The indexes
    // below follow the column order of the SELECT, so the two must change together.
    if (v.size() < 5) return t;
    t.Qtde = ValorInteiro(v[0]);
    t.Valor = ValorDecimal(v[1]);
    t.Peso = ValorDecimal(v[2]);
    t.Volume = ValorDecimal(v[3]);
    t.Entregas = ValorInteiro(v[4]);
    return t;
}

void AtualizarTotais(TTotaisCarregamento &totais, const QString &operacao, int entregas, const Decimal &volume, const Decimal &peso,
                     const Decimal &valor)
{
    // Only the exact lowercase "i" adds; any other text subtracts.
    const int sinal = operacao == QLatin1String("i") ? 1 : -1;
    totais.Qtde += sinal;
    totais.Valor += valor * Decimal(sinal);
    totais.Peso += peso * Decimal(sinal);
    totais.Volume += volume * Decimal(sinal);
    totais.Entregas += sinal * entregas;
}

Decimal ArredondarMetadePar(const Decimal &valor)
{
    const Decimal inteiro(valor.parteInteira());
    const Decimal resto = (valor - inteiro).abs();
    const Decimal meio = Decimal::deInteiroEscalado(5, 1);
    if (resto < meio) return inteiro;
    // The sign comes from valor because the whole part may have lost it: -0.7 has whole part 0 and
    // must go to -1.
    const Decimal vizinho = inteiro + Decimal(valor.negativo() ? -1 : 1);
    if (resto > meio) return vizinho;
    // Exactly half: -2.5 stays at -2, which is even, and -3.5 moves from -3 to -4.
    return inteiro.parteInteira() % 2 == 0 ? inteiro : vizinho;
}
