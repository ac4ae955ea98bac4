-- Support desk: the agenda lists read the visits of one seller in a date range (pending by
-- their scheduled date, realised by their realisation date) and the prospects' visits by any
-- of their three dates; these indexes keep those lists bound to the rows they show.
create index if not exists visitas_agenda_pendente on visitas (visitas_cod_vendedor, visitas_data_agendamento)
    where visitas_data_realizacao is null;
create index if not exists visitas_agenda_realizada on visitas (visitas_cod_vendedor_realizou, visitas_data_realizacao)
    where visitas_data_realizacao is not null;
create index if not exists visitas_lancamento on visitas (visitas_dlan);
create index if not exists visitas_agendamento on visitas (visitas_data_agendamento);
create index if not exists visitas_realizacao on visitas (visitas_data_realizacao);
