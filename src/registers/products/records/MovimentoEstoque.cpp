#include "registers/products/records/MovimentoEstoque.h"

#include "framework/db/ConsultasSQL.h"

#include <QVariant>

namespace {
QVariant tipoMovimentoOuNulo(const QString &s) { return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); }
} // namespace

Decimal LancarMovimentoEstoque(const TMovimentoEstoque &m)
{
    return ValorDecimal(SelecionarValor(
        QStringLiteral("select f_insert_estmv(:0, :1, :2, cast(:3 as text), cast(:4 as text), cast(:5 as numeric), cast(:6 as text), "
                       "cast(:7 as text), cast(:8 as numeric), cast(:9 as text), cast(:10 as text), :11, :12, :13, :14, cast(:15 as text))"),
        QVariantList{m.empresa, m.produto, m.embalagem, m.descricaoEmbalagem, m.unidade, QVariant::fromValue(m.multiplicador), m.natureza,
                     m.especie, QVariant::fromValue(m.quantidade), m.origem, m.historico, m.documento, CodigoOuNulo(m.funcionario),
                     CodigoOuNulo(m.parceiro), CodigoOuNulo(m.operacao), tipoMovimentoOuNulo(m.tipo)}));
}
