/*
 * Runs a selection whose rows the user marks with "X" in the column CampoMarca, then counts,
 * totals or processes the marked ones. The marks live only in the rows of Q, so Reselecionar
 * replaces them with whatever the query returns. Selecionar must come first, because it stores the
 * SQL and values that later reloads repeat. The free functions at the end keep a row's paid value
 * in step with its discount and interest.
 */
#include "finance/cash/ListaSelecao.h"

#include "framework/core/Excecao.h"
#include "framework/data/Campo.h"

#include <QtMath>
#include <algorithm>
#include <memory>

namespace {
const QString kMarca = QStringLiteral("X");

// A column that is absent or null counts as zero, so selections lacking one of the amounts can
// share the calculation.
Decimal DecimalDoCampo(const TDataSet &ds, const char *nome)
{
    const TCampo *c = ds.localizarCampo(QLatin1String(nome));
    return c && !c->nulo() ? c->decimal() : Decimal(0);
}

void DefinirDecimal(TDataSet &ds, const char *nome, const Decimal &valor)
{
    if (TCampo *c = ds.localizarCampo(QLatin1String(nome))) c->definirValor(QVariant::fromValue(valor));
}
} // namespace

TListaSelecao::TListaSelecao(TBancoDados *banco) : Q(banco) {}

void TListaSelecao::Selecionar(const QString &sql, const QVariantList &valoresBase, const TFiltroSQL &condicoes, const QString &ordem)
{
    // The conditions are joined without a space, so they must bring their own separator. Their
    // values follow the base values in the same order as the text.
    m_sql = sql + condicoes.sql + u' ' + ordem;
    m_valores = valoresBase + condicoes.valores;
    Reselecionar();
}

void TListaSelecao::Reselecionar()
{
    if (m_sql.isEmpty()) return;
    // The filter left by ComMarcados must be off, or the reload would show marked rows only.
    Q.definirFiltrado(false);
    Q.fechar();
    Q.definirSQL(m_sql);
    Q.definirParametros(m_valores);
    Q.abrir();
    Q.primeiro();
}

bool TListaSelecao::Marcado() const
{
    return Q.ativo() && !Q.vazio() && Q.campo(CampoMarca).texto() == kMarca;
}

void TListaSelecao::Marcar(bool marcar)
{
    Q.editar();
    try {
        Q.campo(CampoMarca).definirTexto(marcar ? kMarca : QString());
        // Runs while the row is still in edit, so what the handler changes is saved with the mark,
        // or cancelled with it if anything throws.
        if (AoMarcar) AoMarcar(Q, marcar);
        Q.gravar();
    } catch (...) {
        if (Q.editando()) Q.cancelar();
        throw;
    }
}

QString TListaSelecao::MarcarDesmarcar()
{
    if (!Q.ativo() || Q.vazio()) return QString();
    const bool marcar = !Marcado();
    // Only marking can be refused; unmarking is never asked about. An empty result means done, or
    // no row to act on.
    if (marcar && PodeMarcar) {
        const QString recusa = PodeMarcar(Q);
        if (!recusa.isEmpty()) return recusa;
    }
    Marcar(marcar);
    return QString();
}

void TListaSelecao::MarcarTodos(bool marcar)
{
    if (!Q.ativo()) return;
    const qint64 marcador = Q.marcador();
    // Sends -1 on every way out, exceptions included, so a progress display can always close.
    struct Fim {
        const std::function<void(int)> &progredir;
        ~Fim()
        {
            if (progredir) progredir(-1);
        }
    } fim{AoProgredir};
    {
        TControlesDesabilitados desabilitados(Q);
        // With 60 rows the step is 2, which would reach 120, hence the cap at 100 below.
        const int passo = Q.quantidadeRegistros() > 0 ? qRound(100.0 / Q.quantidadeRegistros()) : 0;
        int progresso = 0;
        for (Q.primeiro(); !Q.eof(); Q.proximo()) {
            const bool pode = marcar && (!PodeMarcar || PodeMarcar(Q).isEmpty());
            // Rows already in the wanted state are not edited, so AoMarcar does not fire for them.
            // A marked row that PodeMarcar now refuses loses its mark.
            if (pode != Marcado()) Marcar(pode);
            progresso = std::min(100, progresso + passo);
            if (AoProgredir) AoProgredir(progresso);
        }
        Q.irParaMarcador(marcador);
    }
}

int TListaSelecao::Quantidade() const
{
    if (!Q.ativo()) return 0;
    const TCampo &marca = Q.campo(CampoMarca);
    int n = 0;
    // Reads by position, so the user's current row does not move.
    for (int i = 0; i < Q.quantidadeRegistros(); ++i) n += Q.valorNaPosicao(i, marca).toString() == kMarca ? 1 : 0;
    return n;
}

Decimal TListaSelecao::Total(const QString &campo) const
{
    Decimal total(0);
    if (!Q.ativo()) return total;
    const TCampo &marca = Q.campo(CampoMarca);
    const TCampo &valor = Q.campo(campo);
    for (int i = 0; i < Q.quantidadeRegistros(); ++i) {
        if (Q.valorNaPosicao(i, marca).toString() != kMarca) continue;
        const QVariant v = Q.valorNaPosicao(i, valor);
        if (v.isValid() && !v.isNull()) total += v.value<Decimal>();
    }
    return total;
}

void TListaSelecao::ComMarcados(const QString &semMarcados, const std::function<void(TDataSet &)> &acao)
{
    const QString campo = CampoMarca;
    // Reloads the full list however the function ends, even when nothing was marked. Errors are
    // swallowed because an exception leaving a destructor ends the program.
    struct Restaurar {
        TListaSelecao &l;
        ~Restaurar()
        {
            try {
                l.Q.definirFiltrado(false);
                l.Reselecionar();
            } catch (...) {
            }
        }
    } restaurar{*this};
    // A row still in edit is saved before the filter is applied.
    if (Q.editando()) Q.gravar();
    Q.definirFiltro([campo](TDataSet &ds) { return ds.campo(campo).texto() == kMarca; });
    Q.definirFiltrado(true);
    Q.primeiro();
    if (Q.vazio()) throw Excecao(semMarcados);
    acao(Q);
}

void RecalcularValorPago(TDataSet &ds, const QString &colunaDeixada)
{
    const Decimal docv = DecimalDoCampo(ds, "docv");
    if (colunaDeixada == QLatin1String("docdescb") || colunaDeixada == QLatin1String("docjurosb") || colunaDeixada == QLatin1String("docmultab")) {
        // A document of 100 with discount 5, interest 2 and fine 1 gives 98 to pay.
        DefinirDecimal(ds, "valor_pag",
                       docv - DecimalDoCampo(ds, "docdescb") + DecimalDoCampo(ds, "docjurosb") + DecimalDoCampo(ds, "docmultab"));
        return;
    }
    if (colunaDeixada != QLatin1String("valor_pag")) return;
    const Decimal pago = DecimalDoCampo(ds, "valor_pag");
    const TCampo *provisionado = ds.localizarCampo(QStringLiteral("docprovisionado"));
    const bool naoProvisao = provisionado && provisionado->texto().trimmed() == QLatin1String("N");
    // Paying 90 on 100 becomes a discount of 10 only when docprovisionado is "N"; otherwise the
    // last branch clears discount and interest. Paying 110 gives interest of 10.
    if (docv > pago && naoProvisao) {
        DefinirDecimal(ds, "docdescb", docv - pago);
        DefinirDecimal(ds, "docjurosb", Decimal(0));
    } else if (docv < pago) {
        DefinirDecimal(ds, "docjurosb", pago - docv);
        DefinirDecimal(ds, "docdescb", Decimal(0));
    } else {
        DefinirDecimal(ds, "docdescb", Decimal(0));
        DefinirDecimal(ds, "docjurosb", Decimal(0));
    }
}

void RecalcularValorPagoAoMudar(TDataSet &ds)
{
    // One flag shared by the three handlers stops a recalculation from starting another when it
    // writes to a watched column. It is held by shared_ptr because the handlers outlive this call;
    // ds is held by reference and must outlive them.
    auto recalculando = std::make_shared<bool>(false);
    for (const char *nome : {"docdescb", "docjurosb", "valor_pag"})
        ds.campo(QLatin1String(nome)).aoMudar = [&ds, recalculando](TCampo &c) {
            if (*recalculando) return;
            *recalculando = true;
            RecalcularValorPago(ds, c.nome());
            *recalculando = false;
        };
}

// An invalid result means either unchanged or cleared; the caller can't tell which.
QVariant ValorEditado(const TCampo &campo)
{
    const QVariant v = campo.valor();
    if (ValoresIguais(campo.valorAntigo(), v) || !v.isValid() || v.isNull()) return {};
    return v;
}
