/*
 * Applies a TDefinicaoPapel to the common party data module, so that one class serves several
 * simple role registers. The constructor turns the declaration into field captions, sizes,
 * required marks and delete refusals; the overrides consult the stored declaration again for
 * starting values and code checks.
 */
#include "registers/parties/people/DMPapel.h"

#include "registers/parties/party/CodigoCadastrado.h"

// The declaration is copied into m_definicao, so the overrides can read it after the caller's
// object is gone.
TDMPapel::TDMPapel(QObject *dono, const TDefinicaoPapel &definicao)
    : TDataModuleParceiro(dono, definicao.papel), m_definicao(definicao)
{
    QPar.definirCampo(QStringLiteral("parrg")).definirRotulo(QStringLiteral("R.G.")).definirTamanho(254);
    QPar.definirCampo(QStringLiteral("parrgorg")).definirRotulo(QStringLiteral("Órgão Emissor")).definirTamanho(254);
    QPar.definirCampo(QStringLiteral("parrguf")).definirRotulo(QStringLiteral("UF Emissão")).definirTamanho(254);
    QPar.definirCampo(QStringLiteral("parrgdemi")).definirRotulo(QStringLiteral("Data Emissão"));
    QPar.definirCampo(QStringLiteral("pardddfax")).definirRotulo(QStringLiteral("DDD Fax")).definirTamanho(10);
    QPar.definirCampo(QStringLiteral("parfax")).definirRotulo(QStringLiteral("Fax")).definirTamanho(15);
    QPar.definirCampo(QStringLiteral("pardddcel")).definirRotulo(QStringLiteral("DDD Celular")).definirTamanho(10);
    QPar.definirCampo(QStringLiteral("parcel")).definirRotulo(QStringLiteral("Celular")).definirTamanho(15);
    QPar.definirCampo(QStringLiteral("parcnpjcpf")).definirRotulo(m_definicao.rotuloDocumento);
    // The declaration lists only the extra required party columns; those in the list are marked by
    // name, and an empty list adds nothing.
    for (const QString &campo : m_definicao.obrigatorios) QPar.definirCampo(campo).definirObrigatorio(true);

    // An empty name means the role has no category. ValidarPapel repeats this test before it asks
    // the row for the field.
    if (!m_definicao.campoCategoria.isEmpty())
        QPapel.definirCampo(m_definicao.campoCategoria).definirRotulo(QStringLiteral("Categoria"));
    for (const TCampoPapel &c : m_definicao.camposPapel) {
        TCampo &campo = QPapel.definirCampo(c.campo).definirRotulo(c.rotulo);
        // A size of 0, the default of TCampoPapel, leaves the length unset.
        if (c.tamanho > 0) campo.definirTamanho(c.tamanho);
    }
    for (const TRecusaExclusaoPapel &r : m_definicao.recusas) RecusarExclusaoSe(r.sql, r.mensagem);
}

void TDMPapel::NovoPapel(TDataSet &papel)
{
    // Text and date columns are left untouched; only check boxes need a definite starting value.
    for (const TCampoPapel &c : m_definicao.camposPapel)
        if (c.tipo == TTipoCampoPapel::Marcacao) papel.campo(c.campo).definirValor(QStringLiteral("N"));
}

void TDMPapel::ValidarParceiro(TDataSet &par, bool)
{
    ExigirCodigoCadastrado(par.campo(QStringLiteral("parmuncod")), QStringLiteral("select muncod from mun where muncod = :0"));
}

void TDMPapel::ValidarPapel(TDataSet &papel, bool)
{
    if (!m_definicao.campoCategoria.isEmpty())
        ExigirCodigoCadastrado(papel.campo(m_definicao.campoCategoria), QStringLiteral("select crcod from cr where crcod = :0"));
}
