#pragma once
// The driver list of the driver register ("Relação"): its SELECT built from the filters (the
// category bound as a parameter), and the date line of its print.
#include "registers/parties/party/ConsultaRelacao.h"

#include <QDateTime>

enum class TSituacaoMotoristas { Todos, Ativo, Inativo };

struct TFiltroMotoristas {
    TSituacaoMotoristas situacao = TSituacaoMotoristas::Todos;
    int categoria = 0;   // 0: any
};

TConsultaRelacao ConsultaRelacaoMotoristas(const TFiltroMotoristas &filtro);

// "<municipality>, dd de <month> de yyyy" ("BRASILIA, 05 de março de 2024").
QString TextoDataRelacao(const QString &municipio, const QDate &data);
