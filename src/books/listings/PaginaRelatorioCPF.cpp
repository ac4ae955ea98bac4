/*
 * Puts text and rules on a TPaginaDesenhada and starts a new page by itself when the current line
 * has reached the limit. iniciar() has to run first, since it sets the page number and the limit
 * and draws the first header. After that texto() goes through novaPagina() to cabecalho(), which
 * ends by calling the report's own complementoCabecalho.
 */
#include "books/listings/PaginaRelatorioCPF.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/session/Sessao.h"

namespace {
constexpr double kInicioReguaCPF = 0.3, kFimReguaCPF = 28.0;
}

QString LocalDataRelatorioCPF()
{
    const QString municipio =
        ValorTexto(SelecionarValor(QStringLiteral("select mundes from par join mun on parcod=:0 and parmuncod=muncod"), EmpresaAtual)).trimmed();
    return DataPorExtensoRAV(municipio, DataHoraServidor(), false);
}

TPaginaRelatorioCPF::TPaginaRelatorioCPF(TPaginaDesenhada &pagina, const QString &titulo, const QString &localData)
    : p(pagina), m_titulo(titulo), m_localData(localData)
{
}

void TPaginaRelatorioCPF::texto(const QString &t, double x, bool negrito, bool terminarLinha, QChar alinhamento)
{
    // Tested for each text and not once per row, so a caller that wants a row kept whole asks
    // semEspaco() first.
    if (p.linha >= Limite) novaPagina();
    p.imprimir(t, x, negrito, terminarLinha, alinhamento);
}

void TPaginaRelatorioCPF::regua()
{
    p.regua(kInicioReguaCPF, kFimReguaCPF, 2);
}

void TPaginaRelatorioCPF::reguaDupla()
{
    p.tracar(kInicioReguaCPF, kFimReguaCPF, 2);
    p.linha += 0.05;
    p.tracar(kInicioReguaCPF, kFimReguaCPF, 2);
    p.linha += 0.07;
    p.linhaEmBranco();
}

void TPaginaRelatorioCPF::iniciar()
{
    p.pagina = 1;
    p.limite = Limite;
    cabecalho();
}

void TPaginaRelatorioCPF::novaPagina()
{
    p.tracar(kInicioReguaCPF, kFimReguaCPF, 2);
    ++p.pagina;
    p.novaPagina();
    cabecalho();
}

void TPaginaRelatorioCPF::cabecalho()
{
    // The header writes through p and not through texto(), so it cannot start another page while
    // one is being started.
    p.linha = 0.3;
    regua();
    p.imprimir(m_titulo, 0.3, true, false);
    p.imprimir(m_localData, 28.2, false, true, u'd');
    p.imprimir(QStringLiteral("Pagina: ") + FormatarNumero(QStringLiteral("0000"), Decimal(p.pagina)), 28.0, false, true, u'd');
    p.linhaEmBranco();
    if (complementoCabecalho) complementoCabecalho();
}
