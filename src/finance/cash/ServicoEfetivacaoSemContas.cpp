/*
 * Stamps the marked rows of a dataset as effective, in one transaction and with one moment. The
 * dataset is narrowed to its marked rows, their codes are collected, and each code then goes to
 * TServicoMarcarComoEfetivada.
 */
#include "finance/cash/ServicoEfetivacaoSemContas.h"

#include "finance/titles/model/ServicoMarcarComoEfetivada.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"

namespace {

// The dataset shows only its marked rows while the stamps are written; the restriction is
// lifted on any exit.
class FiltroDocumentosMarcados {
public:
    explicit FiltroDocumentosMarcados(TDataSet &ds) : m_ds(ds)
    {
        m_ds.campo(QStringLiteral("chk"));
        m_ds.definirFiltrado(false);
        // The mark is trimmed before the comparison, so a padded "X " counts too.
        m_ds.definirFiltro([](TDataSet &d) { return d.campo(QStringLiteral("chk")).texto().trimmed() == QLatin1String("X"); });
        m_ds.definirFiltrado(true);
    }
    ~FiltroDocumentosMarcados() { m_ds.definirFiltrado(false); }
    // A copy would lift the filter when it died, while the first object still relied on it.
    FiltroDocumentosMarcados(const FiltroDocumentosMarcados &) = delete;
    FiltroDocumentosMarcados &operator=(const FiltroDocumentosMarcados &) = delete;

private:
    TDataSet &m_ds;
};

} // namespace

TServicoEfetivacaoSemContas::TServicoEfetivacaoSemContas(TOrigemEfetivacao origem, TBancoDados *banco)
    : TServicoEfetivacao(origem), m_conexao(banco)
{
}

void TServicoEfetivacaoSemContas::Efetivar(TFonteDados *documentos)
{
    if (!documentos || !documentos->dataSet()) return;
    TDataSet &ds = *documentos->dataSet();
    // A mark just ticked may still be in an open edit; posting it first lets the filter see it.
    if (ds.editando()) ds.gravar();
    // Declared before the filter and so destroyed after it: the full list is back before the
    // controls wake up.
    TControlesDesabilitados controles(ds);
    FiltroDocumentosMarcados filtro(ds);
    if (ds.vazio()) return;
    QList<int> codigos;
    for (ds.primeiro(); !ds.eof(); ds.proximo()) codigos << ds.campo(QStringLiteral("codigo")).inteiro();

    TTransacaoServico transacao(m_conexao, this);
    const QDateTime momento = m_conexao.dataHoraServidor();
    // It works on this service's own connection, so its writes fall inside the transaction opened
    // above.
    TServicoMarcarComoEfetivada marcar(m_conexao.banco());
    for (int codigo : codigos) marcar.Marcar(Origem, codigo, momento);
    transacao.confirmar();
}
